#include "game/board/model/neighbours/BoardStandIns.h"

#include <memory>

#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/neighbours/IOffersManager.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Board {

namespace {

// Only the tier number moves: no quests, no rewards.
class NoQuests final : public IFeatsMilestoneCheckerService, public IFeatsMilestoneManager {
public:
    void CheckFeat(std::shared_ptr<IFeatChecker>) override {}
    Platform::Observable<void> OnTierChanged() const override { return tierChanged_; }
    int NumberTier() const override { return tier_; }
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> TierReward() const override {
        return nullptr;
    }
    void SetTier(int tier) override {
        tier_ = tier;
        tierChanged_.OnNext();
    }

private:
    Platform::Subject<void> tierChanged_;
    int tier_ = 1;
};

class NoOffers final : public IOffersManager {
public:
    void TryActivateOffer(const OfferTriggerInfo&) override {}
};

}  // namespace

void RegisterBoardStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<NoQuests>().As<IFeatsMilestoneCheckerService, IFeatsMilestoneManager>();
    builder.Register<NoOffers>().As<IOffersManager>();
}

}  // namespace Tarnwell::Game::Board
