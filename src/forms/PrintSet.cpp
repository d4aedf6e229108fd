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

report::Document PrintSet::cf4(Tdm_1& dm, AdmissionId admission, const Cf4Background& background) {
    Cf4Preparation preparation(dm);
    preparation.cf4(admission);
    const Cf4Layout layout =
        preparation.longDiagnosis() ? Cf4Layout::LongDiagnosis : Cf4Layout::Normal;
    return cf4Report(dm, layout, background);
}

void PrintSet::print(int report, AdmissionId admission, QWidget* parent) {
    if (report == documents::CF4)
        preview_(cf4(dm_, admission, background_), parent);
}

} // namespace kiv
