/*
 * Keeps the count text beside its label: Init fills both, the subscription refreshes both on a
 * change, and a click goes to the items time manager taken in Inject.
 */
#pragma once
// A timed generator: it shows how many items it still holds.

#include <memory>

#include "game/board/scene/items/BaseStationController.h"
#include "platform/canvas/WorldText.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemsTimeManager;

class TimeStationItemController final : public BaseStationController {
    BUNKER_TYPE("Tarnwell.Game.Board", TimeStationItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::WorldText> countText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;
    void OnClick() override;

    // The last text given to ShowCount, readable even when no label is set; empty until Init has
    // run with a manager.
    const std::string& CountText() const { return count_; }

private:
    void ShowCount(std::string text);

    std::shared_ptr<ItemsTimeManager> itemsTimeManager_;
    Platform::Disposable countSubscription_;
    std::string count_;
};

}  // namespace Tarnwell::Game::Board
