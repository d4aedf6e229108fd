#pragma once

#include <QDialog>

class QLabel;

namespace kiv {

class DatasetGrid;
class Tdm_1;

// "Medicine Charges": the sale and return lines of one drug row's item,
// read-only, return lines marked red, quantity and amount summed below.
class Tf_Charges : public QDialog {
    Q_OBJECT
public:
    explicit Tf_Charges(Tdm_1& dm, QWidget* parent = nullptr);

    // Shows the lines of tb_Charges modally under the row's generic name.
    int run(const QString& generic);

    QLabel* lblGeneric;
    DatasetGrid* grid;
};

} // namespace kiv
