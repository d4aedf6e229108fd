#pragma once

#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace kiv {

struct DemoOptions {
    int admissions = 300;
    // Hospitals of this many admissions are built to scale: they carry the
    // full ICD-10 list of about 14 000 codes, the small demo only the codes
    // its illnesses use.
    static constexpr int scaleAdmissions = 10000;
    quint32 seed = 20201214;
    // Admissions lie in the four months before this moment, so the patient
    // list's default range shows them.
    QDateTime now = QDateTime::currentDateTime();
};

class DemoError : public std::runtime_error {
public:
    explicit DemoError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// Creates a new SQLite hospital file with the whole schema and demo rows:
// the same options give the same file on every machine. Refuses a file that
// exists already; a build that fails leaves no file behind. Throws DemoError.
void createDemoHospital(const QString& file, const DemoOptions& options = {});

} // namespace kiv
