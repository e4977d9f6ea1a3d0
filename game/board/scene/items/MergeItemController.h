#pragma once
// A plain item of a chain: it does nothing when clicked; it shows its energy production and
// glows while an active milestone asks for its kind.

#include "game/board/scene/items/BaseItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class EnergyProductionController;
class MilestoneLightController;

class MergeItemController final : public BaseItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", MergeItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<EnergyProductionController> energyProductionController;
    Platform::ComponentRef<MilestoneLightController> milestoneLightController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;
    void OnClick() override {}
};

}  // namespace Tarnwell::Game::Board
