#pragma once

#include <QString>

namespace kiv {
class Dataset;
}

namespace kiv::report {

// A data-module dataset as a printout reads it: every field under its own
// name, as printed text. A closed or empty dataset prints nothing; a field the
// dataset does not have is a fault of the template and throws ReportError.
class ReportDataset {
public:
    ReportDataset(const QString& name, const Dataset& source)
        : name_(name)
        , source_(source) {}

    const QString& name() const { return name_; }
    int rowCount() const;
    // The field of the source's current row, or of `row`.
    QString text(const QString& field) const;
    QString text(int row, const QString& field) const;
    // "dataset.FIELD", the name a printed item carries.
    QString ref(const QString& field) const { return name_ + QLatin1Char('.') + field; }

private:
    QString name_;
    const Dataset& source_;
};

} // namespace kiv::report
