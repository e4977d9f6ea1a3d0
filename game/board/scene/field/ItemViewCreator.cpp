/*
 * Turns the item recorded in a slot into a live view, and gives one back by way of Release.
 * CreateItem reads the model, loads the template, initialises its controller, and then asks the
 * model again whether the slot still holds that item. The model, the node and the creator itself
 * can all change during the two waits, so each is checked before it is used again. An empty slot
 * or an outdated view yields null, while missing data or an unusable template throws.
 */
#include "game/board/scene/field/ItemViewCreator.h"

#include <stdexcept>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/helpers/AddressableLoader.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("ItemViewCreator");
    return tag;
}

}  // namespace

ItemViewCreator::ItemViewCreator(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      assets_(resolver.Resolve<Platform::AssetManager>()),
      slotsManager_(resolver.Resolve<SlotsManager>()),
      itemStorageService_(resolver.Resolve<ItemStorageService>()),
      addressableLoader_(resolver.ResolveOptional<AddressableLoader>()) {}

// Compares item ids, so a slot refilled with another item counts as no longer holding this one,
// even if both are of the same kind.
bool ItemViewCreator::StillHolds(const SlotId& slotId, const std::string& itemId) const {
    const SlotSaveData* slot = slotsManager_->GetSlotItem(slotId);
    return slot != nullptr && slot->ItemId() == itemId;
}

Platform::Task<BaseItemController*> ItemViewCreator::CreateItem(SlotId targetSlotId,
                                                                Platform::Scene& scene) {
    const SlotSaveData* slot = slotsManager_->GetSlotItem(targetSlotId);
    if (slot == nullptr || slot->IsEmpty()) co_return nullptr;
    const ItemSaveData* saved = itemStorageService_->GetItem(slot->ItemId());
    if (saved == nullptr) throw std::runtime_error(Tag() + "no item " + slot->ItemId());
    // Copied ahead of the first wait, because the storage may drop or move its entry while the
    // template loads; the id is needed again for Init and the final check.
    const ItemSaveData item = *saved;
    const ZazeZode::Game::MergeItemData* data = itemStorageService_->GetItemData(item.DataId);
    const auto* view =
        data != nullptr ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
    if (view == nullptr) throw std::runtime_error(Tag() + "no view of the kind " + item.DataId);

    Platform::Scene* target = &scene;
    Platform::IObjectResolver* resolver = &resolver_;
    // Shared by both callbacks and this coroutine, so each can find the node without keeping it
    // alive. It stays empty until a node has really been made.
    auto made = std::make_shared<std::weak_ptr<Platform::Node>>();
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [target, resolver, made](const std::shared_ptr<Platform::Prefab>& prefab) {
            Platform::InstantiateParams params;
            params.scene = target;
            params.resolver = resolver;
            // No slot has taken the view yet, so it is parked far from the origin until the spawn
            // moves it.
            params.position = Platform::Vector3(-100.0f, -100.0f, 0.0f);
            Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
            *made = node.weak_from_this();
            return &node;
        };
    std::function<void(Platform::Node*)> destroy = [made](Platform::Node*) {
        std::shared_ptr<Platform::Node> node = made->lock();
        if (node && !node->IsDestroyed()) Platform::Destroy(*node);
    };
    // A creator gone meanwhile (its field was replaced) leaves nothing behind.
    std::weak_ptr<int> alive = lifetime_;
    Platform::Node* node = co_await assets_->InstantiateAsync<Platform::Prefab, Platform::Node>(
        view->ItemController.Key(), std::move(create), std::move(destroy));
    // With the creator gone its members must not be touched, assets_ included, so the node is
    // destroyed directly through the local weak reference.
    if (alive.expired()) {
        if (std::shared_ptr<Platform::Node> orphan = made->lock(); orphan && !orphan->IsDestroyed())
            Platform::Destroy(*orphan);
        co_return nullptr;
    }
    if (node == nullptr) {
        throw std::runtime_error(Tag() + "the item template " + view->ItemController.Key() +
                                 " could not be made");
    }
    auto* controller = node->GetComponent<BaseItemController>();
    if (controller == nullptr) {
        // Without a controller Release cannot be called, so the instance is handed back here
        // before the throw.
        assets_->ReleaseInstance(node);
        throw std::runtime_error(Tag() + "the item template " + view->ItemController.Key() +
                                 " has no item controller");
    }
    if (addressableLoader_) addressableLoader_->HotLoadNextGrade({item.DataId});
    std::weak_ptr<Platform::Node> nodeAlive = node->weak_from_this();
    co_await controller->Init(item.Id, *data);
    // Init is a second wait, so the creator has to be checked again before slotsManager_ is read.
    if (alive.expired()) {
        if (std::shared_ptr<Platform::Node> orphan = made->lock(); orphan && !orphan->IsDestroyed())
            Platform::Destroy(*orphan);
        co_return nullptr;
    }
    // The weak reference is tested first, since the raw pointer may only be followed while the
    // node exists. A node can also be destroyed and still be held by someone, hence the second
    // test.
    if (nodeAlive.expired() || node->IsDestroyed()) co_return nullptr;
    // If the item moved from slot A to slot B during the load, A no longer reports its id and this
    // view is released.
    if (!StillHolds(targetSlotId, item.Id)) {
        Release(*controller);
        co_return nullptr;
    }
    co_return controller;
}

// BeforeRelease runs first, while the controller and its node are still whole. The node is
// destroyed by hand only when the asset manager reports that it did not release the instance, so
// it is not touched after a successful release.
void ItemViewCreator::Release(BaseItemController& item) {
    item.BeforeRelease();
    Platform::Node& node = item.GetNode();
    if (!assets_->ReleaseInstance(&node) && !node.IsDestroyed()) Platform::Destroy(node);
}

}  // namespace Tarnwell::Game::Board
