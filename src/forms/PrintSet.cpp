#include "forms/PrintSet.h"

#include "data/Config.h"
#include "forms/Cf4Preparation.h"

namespace kiv {

PrintSet::PrintSet(Cf4Background background, Preview preview)
    : background_(std::move(background))
    , preview_(std::move(preview)) {}

Cf4Background PrintSet::background(const QString& configPath) {
    Config config;
    if (!Config::readFile(configPath, config))
        return {};
    return {config.cf4Front, config.cf4FrontLong};
}

report::Document PrintSet::cf4(Tdm_1& dm, AdmissionId admission, const Cf4Background& background) {
    Cf4Preparation preparation(dm);
    preparation.cf4(admission);
    const Cf4Layout layout =
        preparation.longDiagnosis() ? Cf4Layout::LongDiagnosis : Cf4Layout::Normal;
    return cf4Report(dm, layout, background);
}

} // namespace kiv
