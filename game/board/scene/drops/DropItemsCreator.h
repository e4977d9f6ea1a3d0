#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/scene/drops/IDropItemCreator.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"

namespace Platform {
class AssetManager;
class IObjectResolver;
class Node;
}  // namespace Platform
namespace ZazeZode::Modules::DropItems {
class BaseDropItem;
class IDropItemsManager;
}  // namespace ZazeZode::Modules::DropItems

namespace Tarnwell::Game::Board {

// Flies what a creator describes: injects it, places its spawn point, asks it for its burst
// and hands that to the flying-items module; each icon's first arrival runs the creator's
// PostRelease. Icons are loaded once and kept for the run.
class DropItemsCreator final : public std::enable_shared_from_this<DropItemsCreator> {
public:
    explicit DropItemsCreator(Platform::IObjectResolver& resolver);

    // The loaded game scene's creator, for what the root container injects (screens); none
    // before the scene is loaded.
    static std::shared_ptr<DropItemsCreator> FindLoaded(Platform::IObjectResolver& resolver);

    // Fire and forget; failures are logged.
    void CreateDropItem(std::shared_ptr<IDropItemCreator> creator,
                        Platform::Node* rootItems = nullptr);
    Platform::Task<std::shared_ptr<const Platform::Sprite>> LoadSprite(
        Platform::AssetReference reference);
    void PostReleaseItems(const std::vector<ZazeZode::Modules::DropItems::BaseDropItem*>& items,
                          const std::shared_ptr<IDropItemCreator>& creator);

    // Bursts handed to the module so far.
    int Bursts() const { return bursts_; }

private:
    Platform::Task<> Create(std::shared_ptr<IDropItemCreator> creator, Platform::Node* rootItems);

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemsManager> dropItemsManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::map<std::string, Platform::AssetHandle<Platform::Sprite>> loadedSprites_;
    int bursts_ = 0;
};

}  // namespace Tarnwell::Game::Board
