#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/boosts/BoostsConfig.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/BoostStoreItemController.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The permanent boosts, one card each, made from the card asset of the boost's row (the
// container's template when the row names none), in list order. A card takes the purchased
// look when its boost is added.
class BoostsContainer final : public BaseItemsContainerOf<BoostStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", BoostsContainer, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void PostInit() override;
    Platform::Task<> CreateItems() override;
    void Clear();
    void UpdateItem(const std::string& id);

protected:
    void OnDestroy() override { Clear(); }

private:
    Platform::Task<> RebuildLayoutNextFrame();

    std::shared_ptr<Economy::BoostsManager> boostsManager_;
    std::shared_ptr<const ZazeZode::Game::BoostsConfig> boostsConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::map<std::string, Platform::AssetHandle<Platform::Prefab>> cachedItems_;
};

}  // namespace Tarnwell::Game::UI
