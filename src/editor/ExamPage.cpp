/*
 * Lays out an examination page as a scrolling column: a bold heading, then system groups and other
 * field blocks in the order the subclass adds them. Each system group's box clicks go to the
 * shared ExamRules, and that system's resulting enabling is applied back to the group. Entering
 * the page locks every system or rebuilds each from the summary row. Subclasses must call
 * finishTabOrder after their last add, since only it adds the closing stretch and chains Tab
 * through the collected fields.
 */
#include "editor/ExamPage.h"

#include "data/Cf4Items.h"
#include "data/SummaryDatasets.h"
#include "editor/ExamSystemGroup.h"
#include "ui/FieldBinder.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kiv {

ExamPage::ExamPage(EditorContext& context, const QString& heading, QWidget* parent)
    : EditorPage(context, parent)
    , binder_(new FieldBinder(*context.summary().qry_RFA, this))
    , rules_(*context.summary().qry_RFA) {
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    auto* title = new QLabel(heading, content);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column_->addWidget(title);

    // The page may be taller than a small screen.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes round the fields only
    scroll->setWidget(content);
    // Whatever gives a field the focus brings the whole field into view; the
    // scroll area's own Tab handling shows only a memo's cursor line.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, content](QWidget*, QWidget* now) {
        if (!now || !content->isAncestorOf(now))
            return;
        const QRect field(now->mapTo(content, QPoint(0, 0)), now->size());
        const int margin = 8;
        // The centre plus half-size margins: a field 200 by 40 at (10, 100) asks for centre (110,
        // 120) with margins 108 and 28, so the whole field and 8 more pixels show.
        scroll->ensureVisible(field.center().x(), field.center().y(), field.width() / 2 + margin,
                              field.height() / 2 + margin);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void ExamPage::addSystem(int number) {
    auto* group = new ExamSystemGroup(examSystem(number), *binder_, context_.typing);
    connect(group, &ExamSystemGroup::boxClicked, this, [this, group](int last, bool enable) {
        // The rules update the row and the system's enabling first; the group is then redrawn from
        // that result.
        rules_.ManagePE(group->number(), last, enable);
        group->apply(rules_.enabling(group->number()));
    });
    systems_.append(group);
    addFields(group, group->fields());
}

void ExamPage::addFields(QWidget* block, const QList<QWidget*>& fields) {
    column_->addWidget(block);
    fields_.append(fields);
}

void ExamPage::finishTabOrder() {
    column_->addStretch(1);
    // Each field is chained to the one before it, so Tab follows insertion order; with one field
    // or none nothing is set.
    for (qsizetype i = 1; i < fields_.size(); ++i)
        setTabOrder(fields_.at(i - 1), fields_.at(i));
}

ExamSystemGroup* ExamPage::system(int number) const {
    for (ExamSystemGroup* group : systems_)
        if (group->number() == number)
            return group;
    return nullptr;
}

QWidget* ExamPage::firstField() const {
    for (QWidget* field : fields_)
        if (field->isEnabled())
            return field;
    // With nothing enabled, as on a posted summary, the first field is returned anyway; fields_
    // must not be empty.
    return fields_.first();
}

void ExamPage::enter() {
    // A posted summary is locked without touching the row. Otherwise each rebuild recomputes from
    // the stored ticks, and it can blank the free text of a system whose normal box is ticked.
    if (isPosted()) {
        rules_.lock();
    } else {
        for (ExamSystemGroup* group : systems_)
            rules_.rebuild(group->number());
    }
    for (ExamSystemGroup* group : systems_)
        group->apply(rules_.enabling(group->number()));
}

} // namespace kiv
