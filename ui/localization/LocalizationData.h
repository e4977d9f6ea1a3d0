#pragma once

#include "core/configs/BaseConfig.h"
#include "platform/localization/UpdateFrequency.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Localization {

// The start-up rules of the localisation module, from "localization_defaults".
class LocalizationData final : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Modules.Localization", LocalizationData, "ZazeZode.Modules")

public:
    static constexpr const char* ConfigKey = "localization_defaults";

    LocalizationData() : BaseConfig(ConfigKey) {}

    bool Required() const override { return true; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("update_frequency", LocalizationUpdateFrequency);
        fields("update_on_startup", UpdateLocalizationOnStartup);
        fields("force_update", ForceUpdateLocalization);
        fields("fix_language_on_startup", FixCurrentLanguageOnStartup);
    }

    Platform::Localization::UpdateFrequency LocalizationUpdateFrequency =
        Platform::Localization::UpdateFrequency::Daily;
    bool UpdateLocalizationOnStartup = false;
    bool ForceUpdateLocalization = false;
    bool FixCurrentLanguageOnStartup = true;
};

}  // namespace ZazeZode::Modules::Localization
