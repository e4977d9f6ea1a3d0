#pragma once

#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::MediationAds {

// The ad units, design data read at start-up from "configs/MediationAdsConfig.json"; an
// empty unit switches its kind of ad off. The SDK key is no design data: the module sets it
// from the deployment settings and it is never read from or written to the config's text.
class MediationAdsConfig final : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Modules.MediationAds", MediationAdsConfig,
                "ZazeZode.Modules.MediationAds")

public:
    MediationAdsConfig() : BaseConfig("MediationAdsConfig") {}

    std::string MediationSdkKey;
    std::string RewardedPlacementIdAndroid;
    std::string RewardedPlacementIdIOS;
    std::string InterstitialPlacementIdAndroid;
    std::string InterstitialPlacementIdIOS;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("RewardedPlacementIdAndroid", RewardedPlacementIdAndroid);
        fields("RewardedPlacementIdIOS", RewardedPlacementIdIOS);
        fields("InterstitialPlacementIdAndroid", InterstitialPlacementIdAndroid);
        fields("InterstitialPlacementIdIOS", InterstitialPlacementIdIOS);
    }
};

}  // namespace ZazeZode::Modules::MediationAds
