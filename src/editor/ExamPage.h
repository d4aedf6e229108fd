#pragma once

#include "editor/EditorPage.h"
#include "editor/ExamRules.h"

#include <QList>

class QVBoxLayout;

namespace kiv {

class ExamSystemGroup;
class FieldBinder;

// What the two physical-examination pages share: a heading over their
// systems, each system's boxes bound to the summary row and kept apart from
// its normal item by the exclusion rules.
class ExamPage : public EditorPage {
    Q_OBJECT
public:
    // The page entry: every control disabled on a posted summary; otherwise
    // each system's enabled state rebuilt from the stored row.
    void enter() override;
    // The first control that takes input, in Tab order.
    QWidget* firstField() const override;

    // The page's group of system `number` (see data/Cf4Items.h), or none.
    ExamSystemGroup* system(int number) const;

protected:
    ExamPage(EditorContext& context, const QString& heading, QWidget* parent);

    // Builds the next system down the page.
    void addSystem(int number);
    // Puts a block of other fields next down the page; Tab visits `fields`
    // in this order.
    void addFields(QWidget* block, const QList<QWidget*>& fields);
    // Sets the Tab order once the page is complete.
    void finishTabOrder();

    FieldBinder& binder() const { return *binder_; }

private:
    FieldBinder* binder_;
    QVBoxLayout* column_;
    ExamRules rules_;
    QList<ExamSystemGroup*> systems_;
    QList<QWidget*> fields_;
};

} // namespace kiv
