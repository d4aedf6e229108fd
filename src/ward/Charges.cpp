/*
 * Shows tb_Charges, which the caller fills beforehand, in a read-only grid under a large red label
 * holding the generic name. chargeColumns sets the columns, their formats and the red mark of
 * return rows. The grid's footer sums QTY and AMOUNT.
 */
#include "ward/Charges.h"

#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "ui/DatasetGrid.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace kiv {

namespace {

QList<DatasetModel::Column> chargeColumns(const Dataset& charges) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    DatasetModel::Column ref{QStringLiteral("ID"), QStringLiteral("REF NO.")};
    // Captures the table by reference and reads ORDER for the row whenever the model asks for a
    // background, so the table must outlive the model; only return rows, tagged "B", get red.
    ref.background = [&charges](int row) {
        return charges.value(row, QStringLiteral("ORDER")).toString() == QLatin1String("B")
                   ? QVariant(QColor(Qt::red))
                   : QVariant();
    };
    DatasetModel::Column price{QStringLiteral("PRICE"), QStringLiteral("PRICE"), right};
    price.format = [](const QVariant& value) { return rules::amountText(value.toDouble()); };
    DatasetModel::Column total{QStringLiteral("AMOUNT"), QStringLiteral("AMOUNT"), right};
    // Amount uses the same money formatting as price.
    total.format = price.format;
    return {ref,
            {QStringLiteral("SALESDATE"), QStringLiteral("DATE")},
            {QStringLiteral("DESCRIPTION"), QStringLiteral("ITEM DESCRIPTION")},
            {QStringLiteral("QTY"), QStringLiteral("QTY"), right},
            price,
            total};
}

} // namespace

Tf_Charges::Tf_Charges(Tdm_1& dm, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("f_Charges"));
    lblGeneric = new QLabel(this);
    QFont large = lblGeneric->font();
    large.setPointSize(large.pointSize() + 6);
    large.setBold(true);
    lblGeneric->setFont(large);
    lblGeneric->setStyleSheet(QStringLiteral("color: red;"));
    lblGeneric->setWordWrap(true);

    grid = new DatasetGrid(this);
    grid->setDatasetModel(new DatasetModel(*dm.tb_Charges, chargeColumns(*dm.tb_Charges), grid));
    grid->setEmptyText(QStringLiteral("No Data to Display"));
    grid->setSortingEnabled(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 2 is ITEM DESCRIPTION in chargeColumns' order.
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Returned quantities are negative, so the sum is the net count; llround makes it whole, 2.5
    // giving 3.
    grid->setFooterSum(QStringLiteral("QTY"),
                       [](double sum) { return rules::countText(std::llround(sum)); });
    grid->setFooterSum(QStringLiteral("AMOUNT"), rules::amountText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblGeneric);
    layout->addWidget(grid, 1);
    resize(760, 420);
}

// Shows whatever tb_Charges holds at the time.
int Tf_Charges::run(const QString& generic) {
    setWindowTitle(QStringLiteral("Medicine Charges"));
    lblGeneric->setText(generic);
    return exec();
}

} // namespace kiv
