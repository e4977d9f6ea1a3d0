#pragma once

#include <memory>

#include "core/modules/BaseMediationAdsModuleConfig.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/engine/Node.h"
#include "platform/types/TypeName.h"
#include "services/adnetwork/MediationAdsSettings.h"

namespace ZazeZode::Modules::MediationAds {

// The ad network module over the platform's ad-mediation SDK, which the program chooses.
// Register adds the MediationAdsConfig (filled by the configs module, its SDK key from the
// deployment settings), a MediationAdsAdapter on a new "~~mediation" object (registered as
// itself and an IAdsAdapter, so the ads manager receives it), MediationAdsAnalytics and the
// SDK itself as Platform::IAdNetwork (the debug menu opens its test tools). The
// program sets BehaviourNode, the scene object the adapter's object goes under; without one
// the module keeps the object (AdapterNode). Made with make_shared: it registers itself.
class MediationAdsModuleConfig final
    : public Core::BaseMediationAdsModuleConfig,
      public std::enable_shared_from_this<MediationAdsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.MediationAds", MediationAdsModuleConfig,
                "ZazeZode.Modules.MediationAds")

public:
    MediationAdsModuleConfig(MediationAdsSettings settings,
                             std::shared_ptr<Platform::IAdNetwork> network);

    // Seconds the adapter waits for the SDK's report that it is ready before start-up goes on
    // without ads.
    float InitTimeout = 10.0f;
    Platform::Node* BehaviourNode = nullptr;

    void VisitFields(Platform::JsonFields& fields) override { fields("InitTimeout", InitTimeout); }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The adapter's object made by Register while it has no parent; null otherwise.
    const std::shared_ptr<Platform::Node>& AdapterNode() const { return adapterNode_; }

private:
    MediationAdsSettings settings_;
    std::shared_ptr<Platform::IAdNetwork> network_;
    std::shared_ptr<Platform::Node> adapterNode_;
};

}  // namespace ZazeZode::Modules::MediationAds
