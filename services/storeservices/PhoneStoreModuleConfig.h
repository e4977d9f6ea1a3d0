#pragma once

#include <memory>

#include "core/modules/BaseGoogleModuleConfig.h"
#include "platform/store/IStoreService.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::StoreServices {

// The store services module: registers this config, the platform's billing service,
// PhoneStorePurchasingAnalyticsAdapter and PhoneStorePurchasingAdapter over that service, so the
// purchasing manager finds the adapter among its store adapters. Without a billing service it
// registers no adapter, and purchasing stays off. Made with make_shared: it registers itself.
class PhoneStoreModuleConfig : public Core::BaseGoogleModuleConfig,
                               public std::enable_shared_from_this<PhoneStoreModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.StoreServices", PhoneStoreModuleConfig,
                "ZazeZode.Modules.StoreServices")

public:
    explicit PhoneStoreModuleConfig(std::shared_ptr<Platform::IStoreService> store);

    const std::shared_ptr<Platform::IStoreService>& Store() const { return store_; }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    std::shared_ptr<Platform::IStoreService> store_;
};

}  // namespace ZazeZode::Modules::StoreServices
