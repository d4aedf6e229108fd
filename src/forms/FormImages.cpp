/*
 * Copies the eight picture names from the configuration file into FormImages' fields in order; an
 * unreadable file gives every name empty.
 */
#include "forms/FormImages.h"

#include "data/Config.h"

namespace kiv {

FormImages FormImages::fromConfig(const QString& configPath) {
    Config config;
    if (!Config::readFile(configPath, config))
        return {};
    return {config.cf4Front,     config.cf4FrontLong, config.cf3Page1,     config.cf3Page2,
            config.dsForm,       config.obForm,       config.referralForm, config.letterhead};
}

} // namespace kiv
