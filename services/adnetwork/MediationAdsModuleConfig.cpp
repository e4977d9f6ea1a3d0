/*
 * Wires the ad network into the container: Register publishes this module, an ads config, the
 * adapter component on its own node, the analytics and the SDK object. The adapter and the
 * container receive the same network pointer, so both work on one SDK instance.
 */
#include "services/adnetwork/MediationAdsModuleConfig.h"

#include <stdexcept>
#include <utility>

#include "core/contracts/ads/IAdsAdapter.h"
#include "core/modules/ConfigRegistration.h"
#include "services/adnetwork/MediationAdsAdapter.h"
#include "services/adnetwork/MediationAdsAnalytics.h"
#include "services/adnetwork/MediationAdsConfig.h"

namespace ZazeZode::Modules::MediationAds {

MediationAdsModuleConfig::MediationAdsModuleConfig(MediationAdsSettings settings,
                                                   std::shared_ptr<Platform::IAdNetwork> network)
    : BaseMediationAdsModuleConfig("MediationAdsModuleConfig"),
      settings_(std::move(settings)),
      network_(std::move(network)) {
    // Tests the member because the parameter was already moved from.
    if (!network_) throw std::invalid_argument("MediationAdsModuleConfig needs an ad network");
}

void MediationAdsModuleConfig::Register(Platform::ContainerBuilder& builder,
                                        Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseMediationAdsModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());

    auto config = std::make_shared<MediationAdsConfig>();
    // VisitFields leaves the key out, so the config's text cannot supply it and it has to be set
    // here.
    config->MediationSdkKey = settings_.SdkKey;
    Core::RegisterConfigInstance(builder, config);

    std::shared_ptr<Platform::Node> node =
        Platform::Node::Create(std::string("~~") + MediationAdsAdapter::NetworkName);
    MediationAdsAdapter& adapter = node->AddComponent<MediationAdsAdapter>(network_, InitTimeout);
    if (BehaviourNode != nullptr) {
        node->SetParent(BehaviourNode, false);
        adapterNode_.reset();
    } else {
        // Without a parent nothing else here holds the node once the local pointer goes, so the
        // module keeps it.
        adapterNode_ = node;
    }
    builder
        .RegisterInstance(std::static_pointer_cast<MediationAdsAdapter>(adapter.shared_from_this()))
        .As<Core::IAdsAdapter>();

    builder.Register<MediationAdsAnalytics>();
    // The SDK itself, for its test tools.
    builder.RegisterInstance(network_);
}

}  // namespace ZazeZode::Modules::MediationAds
