#pragma once

#include <memory>

#include "game/economy/feats/checkers/FeatChecker.h"
#include "game/economy/feats/neighbours/IBattleManager.h"

namespace Tarnwell::Game::Economy {

// A battle level was won, the campaign already moved past it: a feat of a battle level is met
// once the level to fight next lies beyond it.
class CompleteBattleLevelFeatChecker final : public FeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CompleteBattleLevel;
    }
    bool InitializeCheck(const FeatMilestoneSaveData& feat) override { return Check(feat); }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override {
        if (Check(feat)) AddProgress(feat);
    }

protected:
    void InjectServices(Platform::IObjectResolver& resolver) override {
        battleManager_ = resolver.Resolve<IBattleManager>();
    }

private:
    std::shared_ptr<IBattleManager> battleManager_;
};

}  // namespace Tarnwell::Game::Economy
