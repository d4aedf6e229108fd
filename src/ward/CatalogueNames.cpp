/*
 * Appends one NAME row through the caller's writer, stamped with the user, the server's time and
 * CANCELLED "N", then posts and applies it inside storeOrDrop with that writer.
 */
#include "ward/CatalogueNames.h"

#include "data/DataModule.h"
#include "data/Filters.h"

namespace kiv {

void addCatalogueName(Tdm_1& dm, EditableQuery& writer, const QString& name, qint64 user) {
    storeOrDrop({&writer}, [&] {
        writer.reopen(filters::byId(0));
        writer.append();
        writer.setValue(QStringLiteral("NAME"), name);
        writer.setValue(QStringLiteral("CREATEDBY"), user);
        writer.setValue(QStringLiteral("CREATEDDATETIME"), dm.serverNow());
        writer.setValue(QStringLiteral("CANCELLED"), QStringLiteral("N"));
        writer.post();
        writer.applyUpdates();
    });
}

} // namespace kiv
