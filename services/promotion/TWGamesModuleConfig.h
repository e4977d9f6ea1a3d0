#pragma once

#include <memory>

#include "core/modules/BaseTWGamesModuleConfig.h"
#include "platform/types/TypeName.h"
#include "services/promotion/PromotionSettings.h"

namespace ZazeZode::Modules::TWGames {

// The promotion of other games. Register adds this config (also as the base the settings
// screen reads the container template from), TWGamesConfig (its addresses from the
// deployment settings), TWGamesState and TWGamesManager. Made with make_shared: it
// registers itself.
class TWGamesModuleConfig final : public Core::BaseTWGamesModuleConfig,
                                  public std::enable_shared_from_this<TWGamesModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGamesModuleConfig, "ZazeZode.Modules.TWGames")

public:
    static constexpr const char* DefaultContainer = "prefabs/online/TWGamesContainer";

    explicit TWGamesModuleConfig(PromotionSettings settings = {})
        : BaseTWGamesModuleConfig("TWGamesModuleConfig"), settings_(std::move(settings)) {
        container_.address = DefaultContainer;
    }

    Platform::AssetReference ContainerTemplate() const override { return container_; }

    void VisitFields(Platform::JsonFields& fields) override { fields("container", container_); }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    PromotionSettings settings_;
    Platform::AssetReference container_;
};

}  // namespace ZazeZode::Modules::TWGames
