#pragma once

#include "data/DataModule.h"
#include "forms/Cf4Data.h"
#include "support/TestHospital.h"

#include <QVariantMap>

namespace kiv::test {

// An admission with its hospital, patient, summary and list row loaded into
// a data module as the editor has them when Print is pressed, and the CF4's
// print data with its print tables filled directly: every check item ticked
// ("P") and every text set, unless a test changes them.
class Cf4Fixture {
public:
    // `admission` and `summary` columns override the defaults.
    explicit Cf4Fixture(const QVariantMap& admission = {}, const QVariantMap& summary = {});

    Tdm_1& dm() { return dm_; }
    Cf4Data& data() { return data_; }
    TestHospital& hospital() { return hospital_; }

    // Sets one field of the print row.
    void setPrintRow(const QString& field, const QString& value);
    void addOrder(const QString& date, const QString& description);
    void addDrug(const QString& generic, const QString& medicine, const QString& total);

private:
    TestHospital hospital_;
    Tdm_1 dm_;
    Cf4Data data_{dm_};
};

} // namespace kiv::test
