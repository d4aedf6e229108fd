#include "forms/PrintSet.h"

#include "data/Config.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/Cf4Preparation.h"

namespace kiv {

PrintSet::PrintSet(Tdm_1& dm, Cf4Background background, Preview preview)
    : dm_(dm)
    , background_(std::move(background))
    , preview_(std::move(preview)) {}

Cf4Background PrintSet::background(const QString& configPath) {
    Config config;
    if (!Config::readFile(configPath, config))
        return {};
    return {config.cf4Front, config.cf4FrontLong};
}

void PrintSet::attach(Tf_RFA& editor) {
    editor.printDocument = [this, &editor](int report) { print(report, editor.refid, &editor); };
}

void PrintSet::print(int report, AdmissionId admission, QWidget* parent) {
    if (report == documents::CF4)
        printCf4(admission, parent);
}

void PrintSet::printCf4(AdmissionId admission, QWidget* parent) {
    Cf4Preparation preparation(dm_);
    preparation.cf4(admission);
    const Cf4Layout layout =
        preparation.longDiagnosis() ? Cf4Layout::LongDiagnosis : Cf4Layout::Normal;
    preview_(cf4Report(dm_, layout, background_), parent);
}

} // namespace kiv
