/*
 * Gives the container do-nothing objects for the quest and offer interfaces, so that board
 * services can ask for them. Reported events are dropped and nothing is kept.
 */
#include "game/board/model/neighbours/BoardStandIns.h"

#include <memory>

#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/neighbours/IOffersManager.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Board {

namespace {

class NoQuests final : public IFeatsMilestoneCheckerService, public IFeatsMilestoneManager {
public:
    void CheckFeat(std::shared_ptr<IFeatChecker>) override {}
    Platform::Observable<void> OnTierChanged() const override { return tierChanged_; }

private:
    // Nothing in this class fires it, so a subscriber to OnTierChanged is not called.
    Platform::Subject<void> tierChanged_;
};

class NoOffers final : public IOffersManager {
public:
    void TryActivateOffer(const OfferTriggerInfo&) override {}
};

}  // namespace

void RegisterBoardStandIns(Platform::ContainerBuilder& builder) {
    // One class answers for both quest interfaces.
    builder.Register<NoQuests>().As<IFeatsMilestoneCheckerService, IFeatsMilestoneManager>();
    builder.Register<NoOffers>().As<IOffersManager>();
}

}  // namespace Tarnwell::Game::Board
