/*
 * A dialog with a bar above a label. begin() shows it with the range 0 to rowCount, and each
 * step() then advances one row.
 */
#include "ui/Progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kiv {

Tf_Progress::Tf_Progress(QWidget* parent)
    : QDialog(parent), bar_(new QProgressBar(this)), label_(new QLabel(this))
{
    setObjectName(QStringLiteral("f_Progress"));
    setWindowTitle(QStringLiteral("ProgressBar"));
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(label_);
    resize(420, 90);
}

void Tf_Progress::begin(const QString& title, int rowCount)
{
    setWindowTitle(title);
    show();
    bar_->setMinimum(0);
    bar_->setMaximum(rowCount);
    bar_->setValue(0);
    bar_->repaint();
}

void Tf_Progress::step()
{
    bar_->setValue(bar_->value() + 1);
    bar_->repaint();
    // After the third of ten rows the label reads "Loading Record of 3 of 10".
    label_->setText(QStringLiteral("Loading Record of %1 of %2").arg(bar_->value()).arg(bar_->maximum()));
    label_->repaint();
}

} // namespace kiv
