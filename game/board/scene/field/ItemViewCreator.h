#pragma once
// Makes the view of an item standing in a slot: its kind's item-controller template,
// instantiated by address, injected and initialised. A view whose item has left that slot
// while it loaded (merged, moved, removed) is released instead of shown.

#include <memory>
#include <string>

#include "game/board/model/slots/SlotId.h"
#include "platform/async/Task.h"

namespace Platform {
class AssetManager;
class IObjectResolver;
class Node;
class Scene;
}  // namespace Platform

namespace Tarnwell::Game::Board {

class AddressableLoader;
class BaseItemController;
class ItemStorageService;
class SlotsManager;

class ItemViewCreator {
public:
    explicit ItemViewCreator(Platform::IObjectResolver& resolver);

    // The view, not yet in any slot; null when the slot holds no item, the kind has no
    // template, or the item left the slot before the view was ready (the view is then
    // released). Throws on broken design data.
    Platform::Task<BaseItemController*> CreateItem(SlotId targetSlotId, Platform::Scene& scene);
    // Destroys the view and releases its template's load.
    void Release(BaseItemController& item);

private:
    bool StillHolds(const SlotId& slotId, const std::string& itemId) const;

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorageService_;
    std::shared_ptr<AddressableLoader> addressableLoader_;
    // Views still loading check it, so they never touch a creator that is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Tarnwell::Game::Board
