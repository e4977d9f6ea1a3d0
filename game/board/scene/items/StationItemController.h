#pragma once
// A station that spawns for energy: its energy bar, and the lock look while stations are
// unavailable in the first quest tier.

#include <memory>

#include "game/board/scene/items/BaseStationController.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {
class EnergySlider;
}

namespace Tarnwell::Game::Board {

class IFeatsMilestoneManager;
class StationManager;

class StationItemController final : public BaseStationController {
    BUNKER_TYPE("Tarnwell.Game.Board", StationItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<UI::Main::EnergySlider> energySlider;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;
    void OnClick() override;

    void ApplyLockLook(bool isActive);

private:
    std::shared_ptr<StationManager> stationManager_;
    std::shared_ptr<IFeatsMilestoneManager> featsMilestoneManager_;
    Platform::Disposable activeSubscription_;
};

}  // namespace Tarnwell::Game::Board
