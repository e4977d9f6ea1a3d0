/*
 * Registers the ads module's parts so that AdsManager can resolve the config, state and analytics
 * by their own types, while other code reaches them through the core contracts.
 */
#include "services/ads/AdsModuleConfig.h"

#include "core/contracts/ads/IAdsAnalytics.h"
#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"
#include "services/ads/AdsAnalytics.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsState.h"

namespace ZazeZode::Modules::Ads {

void AdsModuleConfig::Register(Platform::ContainerBuilder& builder,
                               Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseAdsModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    builder.Register<AdsManager>().As<Core::IAdsManager, Core::IManager, Core::IPaused>();
    // Being registered as a Core::ISavable is what offers the watched count to the save code.
    builder.Register<AdsState>().As<Core::ISavable>();
    builder.Register<AdsAnalytics>().As<Core::IAdsAnalytics>();
}

}  // namespace ZazeZode::Modules::Ads
