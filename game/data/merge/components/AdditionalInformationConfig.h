#pragma once

#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The game's icon and name term for the settings' information alert; an empty term leaves
// the alert to the application name the localisation reports.
class AdditionalInformationConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", AdditionalInformationConfig, "ZazeZode.Game")

public:
    AdditionalInformationConfig() : BaseConfig("AdditionalInformationConfig") {}

    Platform::AssetReference Icon;
    std::string AppNameLocalizationKey;

    std::string ConfigGroup() const override { return "AdditionaInformation"; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Icon", Icon);
        fields("AppNameLocalizationKey", AppNameLocalizationKey);
    }
};

}  // namespace ZazeZode::Game
