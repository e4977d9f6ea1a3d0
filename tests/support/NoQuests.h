#pragma once
// Quests that drop every event, for benchmarks and tests that build their own container and
// measure or check other parts of the game.

#include <memory>

#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

class NoQuests final : public Tarnwell::Game::Board::IFeatsMilestoneCheckerService,
                       public Tarnwell::Game::Board::IFeatsMilestoneManager {
public:
    void CheckFeat(std::shared_ptr<Tarnwell::Game::Economy::IFeatChecker>) override {}
    Platform::Observable<void> OnTierChanged() const override {
        return tierChanged_.AsObservable();
    }
    int NumberTier() const override { return tier_; }
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> TierReward() const override {
        return nullptr;
    }
    void SetTier(int tier) override { tier_ = tier; }

private:
    Platform::Subject<void> tierChanged_;
    int tier_ = 1;
};

inline void RegisterNoQuests(Platform::ContainerBuilder& builder) {
    builder.Register<NoQuests>()
        .As<Tarnwell::Game::Board::IFeatsMilestoneCheckerService,
            Tarnwell::Game::Board::IFeatsMilestoneManager>();
}

}  // namespace TestSupport
