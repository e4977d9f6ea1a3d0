#pragma once

#include <memory>

#include "game/board/model/progression/ProgressionState.h"
#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// The bunker reached a new level: a feat of a bunker level is met once the saved level is at
// least its level.
class UpgradeKrakenLevelFeatChecker final : public FeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::UpgradeKrakenLevel;
    }
    bool InitializeCheck(const FeatMilestoneSaveData& feat) override { return Check(feat); }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& /*feat*/) override {}

protected:
    void InjectServices(Platform::IObjectResolver& resolver) override {
        progressionState_ = resolver.Resolve<Board::ProgressionState>();
    }

private:
    std::shared_ptr<Board::ProgressionState> progressionState_;
};

}  // namespace Tarnwell::Game::Economy
