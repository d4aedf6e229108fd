#pragma once

#include <QGroupBox>
#include <QList>

class QCheckBox;

namespace kiv {

class FieldBinder;
class TypingFilter;
struct ExamSystem;
struct SystemEnabling;

// One examination system on its page, laid out as the printed CF4 has it:
// the normal box first, the findings four to a row, then the free text
// ("Others"; for GENERAL SURVEY the text beside "Altered sensorium").
// Controls are named after their columns.
class ExamSystemGroup : public QGroupBox {
    Q_OBJECT
public:
    ExamSystemGroup(const ExamSystem& system, FieldBinder& binder, TypingFilter& typing,
                    QWidget* parent = nullptr);

    int number() const { return number_; }
    QCheckBox* normal() const { return normal_; }
    const QList<QCheckBox*>& findings() const { return findings_; }
    QWidget* others() const { return others_; }
    // Every control in the order Tab visits them.
    QList<QWidget*> fields() const;

    void apply(const SystemEnabling& enabling);

signals:
    // A box was clicked; `last` and `enable` as ExamRules::ManagePE takes them.
    void boxClicked(int last, bool enable);

private:
    QCheckBox* addBox(const QString& caption, const QString& column, int last, FieldBinder& binder);

    int number_;
    QCheckBox* normal_;
    QList<QCheckBox*> findings_;
    QWidget* others_;
};

} // namespace kiv
