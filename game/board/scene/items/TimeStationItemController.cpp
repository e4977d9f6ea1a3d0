/*
 * Shows a station's item count and spawns from it on a click. Init writes the count once the base
 * setup is done, then subscribes so that later changes for this id refresh the label. A click only
 * asks the manager to spawn; the label is rewritten when the manager reports a change.
 */
#include "game/board/scene/items/TimeStationItemController.h"

#include "game/board/model/timers/ItemsTimeManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void TimeStationItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseStationController::VisitFields(fields);
    fields("countText", countText);
}

void TimeStationItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseStationController::Inject(resolver);
    itemsTimeManager_ = resolver.ResolveOptional<ItemsTimeManager>();
}

Platform::Task<> TimeStationItemController::Init(std::string itemId,
                                                 const ZazeZode::Game::MergeItemData& data) {
    co_await BaseStationController::Init(std::move(itemId), data);
    if (!itemsTimeManager_) co_return;
    ShowCount("x" + std::to_string(itemsTimeManager_->GetItemsCount(Id())));
    std::weak_ptr<Platform::Component> self = weak_from_this();
    countSubscription_ =
        itemsTimeManager_->OnChangeCount().Subscribe([this, self](const std::string& id) {
            // The event carries the id of the item that changed, so changes of other items are
            // dropped here. The expiry check comes first because Id() reads this object.
            if (self.expired() || id != Id()) return;
            ShowCount(std::to_string(itemsTimeManager_->GetItemsCount(id)));
        });
}

void TimeStationItemController::ShowCount(std::string text) {
    count_ = std::move(text);
    if (Platform::WorldText* label = countText.Get()) label->SetText(count_);
}

void TimeStationItemController::OnClick() {
    if (itemsTimeManager_ && itemsTimeManager_->TrySpawnItem(Id())) PlayClickAnimation();
}

}  // namespace Tarnwell::Game::Board
