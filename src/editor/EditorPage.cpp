/*
 * Holds the base page's helpers, the posted test on the summary row and the completeness checks,
 * and the warning for a summary posted elsewhere.
 */
#include "editor/EditorPage.h"

#include "data/DataModule.h"
#include "data/SummaryGuards.h"
#include "editor/PageCompleteness.h"
#include "ui/Messages.h"

namespace kiv {

SummaryDatasets& EditorContext::summary() const { return dm; }

bool EditorPage::isPosted() const
{
    return kiv::isPosted(*context_.summary().qry_RFA);
}

PageCompleteness EditorPage::completeness() const
{
    return {context_.dm, context_.messages};
}

void showPostedElsewhere(EditorContext& context, QWidget* parent, const PostedElsewhere& refusal)
{
    context.messages.warning(parent, refusal.text());
    // Without a reload hook set, the warning is all the user gets.
    if (context.reloadSummary)
        context.reloadSummary();
}

} // namespace kiv
