#pragma once

#include <memory>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

class PeaceEquipmentsManager;

// The bunker's worn equipment changed: the feat's progress is the feeding bonus the worn
// equipment gives.
class EquipmentsBonusChecker final : public FeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::GetBonusByEquipments;
    }
    // Sets the progress; met once the bonus reaches the goal.
    bool InitializeCheck(const FeatMilestoneSaveData& feat) override;
    bool Check(const FeatMilestoneSaveData& /*feat*/) override { return true; }
    void Progress(const FeatMilestoneSaveData& feat) override;

protected:
    void InjectServices(Platform::IObjectResolver& resolver) override;

private:
    std::shared_ptr<PeaceEquipmentsManager> peaceEquipmentsManager_;
};

}  // namespace Tarnwell::Game::Economy
