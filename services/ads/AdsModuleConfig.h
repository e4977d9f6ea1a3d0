#pragma once

#include <memory>

#include "core/modules/BaseAdsModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Ads {

// The "Ads" module. Register adds this config, then AdsManager (as IAdsManager, a manager and
// a pause listener), AdsState (saved) and AdsAnalytics (as IAdsAnalytics). Made with
// make_shared: it registers itself.
class AdsModuleConfig final : public Core::BaseAdsModuleConfig,
                              public std::enable_shared_from_this<AdsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Ads", AdsModuleConfig, "ZazeZode.Modules.Ads")

public:
    AdsModuleConfig() : BaseAdsModuleConfig("AdsModuleConfig") {}

    // Reload the ads that are not ready when the game comes back from a long pause.
    bool ReloadAdsOnResume = true;
    // Seconds: the shortest absence that triggers that reload.
    float AfterResumeAdsReloadTimer = 1800.0f;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("ReloadAdsOnResume", ReloadAdsOnResume);
        fields("AfterResumeAdsReloadTimer", AfterResumeAdsReloadTimer);
    }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Modules::Ads
