#include "editor/EditorPage.h"

#include "data/DataModule.h"

namespace kiv {

bool EditorPage::isPosted() const
{
    return context_.dm.qry_RFA->text(QStringLiteral("CF4POSTED")) == QLatin1String("Y");
}

} // namespace kiv
