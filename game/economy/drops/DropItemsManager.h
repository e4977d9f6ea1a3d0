/*
 * Declares the sending end of two event streams, one for bursts and one for clears. The
 * interface's calls push into private subjects and subscribers listen through the observables, so
 * the manager needs no reference to whoever plays the items.
 */
#pragma once

#include "core/contracts/app/IManager.h"
#include "game/economy/drops/DropItemsRequest.h"
#include "game/economy/drops/IDropItemsManager.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Modules::DropItems {

// Hands bursts to the drop controller, which plays them at once.
class DropItemsManager final : public Core::IManager, public IDropItemsManager {
public:
    using IDropItemsManager::DropItems;
    void DropItems(std::shared_ptr<IDropItemData> data, Platform::Node* rootItems,
                   std::vector<BaseDropItem*>& result) override;
    void ClearAll() override;

    // Handed out as an Observable, so pushing into the subject stays with this class.
    Platform::Observable<DropItemsRequest*> OnDropRequests() const { return dropRequests_; }
    Platform::Observable<void> OnClearRequests() const { return clearRequests_; }

private:
    Platform::Subject<DropItemsRequest*> dropRequests_;
    Platform::Subject<void> clearRequests_;
};

}  // namespace ZazeZode::Modules::DropItems
