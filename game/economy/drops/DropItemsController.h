#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/economy/drops/DropItemsRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Canvas;
class IObjectResolver;
}  // namespace Platform

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;
class DropItemPool;
class DropItemsManager;
class DropItemsModuleConfig;

// Plays the bursts the drop manager is asked for: takes pooled views, gives each its flight,
// advances the flights on unscaled time, counts arrivals per burst and gives the views back.
// An item that cannot be spawned counts as delivered at once, so every burst's callback runs.
class DropItemsController final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.DropItems", DropItemsController, "ZazeZode.Modules.DropItems")

public:
    DropItemsController();
    ~DropItemsController() override;

    Platform::ComponentRef<Platform::Canvas> canvas;
    // The module's default item template (an inactive child).
    Platform::ComponentRef<BaseDropItem> uiPrefabIconDropItem;
    // Default parent of spawned items; the controller's own node when not set.
    Platform::NodeRef rootItems;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void Inject(DropItemsManager& manager, std::shared_ptr<DropItemsModuleConfig> config,
                Platform::IObjectResolver* resolver);

    void OnDropRequest(DropItemsRequest* request);
    void DropItem(const std::shared_ptr<IDropItemData>& data, Platform::Node* root,
                  std::vector<BaseDropItem*>& result);
    void ClearAll();
    // Advances every flight; Update calls it with the unscaled frame time.
    void Tick(double unscaledSeconds);

    Platform::Node& RootItems();
    std::size_t FlyingCount() const { return spawned_.size(); }
    std::size_t PoolCount() const { return pools_.size(); }
    const DropItemPool* FindPool(const BaseDropItem& itemTemplate) const;

protected:
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

private:
    struct Burst {
        std::shared_ptr<IDropItemData> data;
        int total = 0;
        int delivered = 0;
        bool used = false;
    };

    BaseDropItem* GetItem(BaseDropItem& itemTemplate, Platform::Node* root);
    int OpenBurst(const std::shared_ptr<IDropItemData>& data, int total);
    void Deliver(int burst);
    void Release(BaseDropItem& item);
    void OnItemDestroyed(BaseDropItem* item);

    Platform::IObjectResolver* resolver_ = nullptr;
    std::vector<std::unique_ptr<DropItemPool>> pools_;
    // A view in flight, held weakly: one destroyed elsewhere is noticed on the next tick.
    struct Flying {
        Platform::ComponentRef<BaseDropItem> item;
        int burst = -1;
        DropItemPool* pool = nullptr;
    };

    void Forget(std::size_t index, bool destroyed);

    std::vector<Flying> spawned_;
    std::vector<BaseDropItem*> arrived_;
    std::vector<Burst> bursts_;
    Platform::Disposable dropRequests_;
    Platform::Disposable clearRequests_;
};

}  // namespace ZazeZode::Modules::DropItems
