#include "editor/EditorPage.h"

#include "data/DataModule.h"
#include "data/SummaryGuards.h"
#include "editor/PageCompleteness.h"
#include "ui/Messages.h"

namespace kiv {

bool EditorPage::isPosted() const
{
    return kiv::isPosted(*context_.dm.qry_RFA);
}

PageCompleteness EditorPage::completeness() const
{
    return {context_.dm, context_.messages};
}

void showPostedElsewhere(EditorContext& context, QWidget* parent, const PostedElsewhere& refusal)
{
    context.messages.warning(parent, refusal.text());
    if (context.reloadSummary)
        context.reloadSummary();
}

} // namespace kiv
