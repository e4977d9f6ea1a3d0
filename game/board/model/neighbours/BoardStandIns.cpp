#include "game/board/model/neighbours/BoardStandIns.h"

#include <memory>

#include "game/board/model/neighbours/IChestsManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/neighbours/IItemsTimeManager.h"
#include "game/board/model/neighbours/IOffersManager.h"
#include "game/board/model/neighbours/IOpenedItemsManager.h"
#include "game/board/model/neighbours/IOpenedStationChainsManager.h"
#include "game/board/model/neighbours/IProgressItemsManager.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Board {

namespace {

class NoQuests final : public IFeatsMilestoneCheckerService, public IFeatsMilestoneManager {
public:
    void CheckFeat(std::shared_ptr<IFeatChecker>) override {}
    Platform::Observable<void> OnTierChanged() const override { return tierChanged_; }

private:
    Platform::Subject<void> tierChanged_;
};

class NoProgressItems final : public IProgressItemsManager {
public:
    void TrySetProgress(const ZazeZode::Game::MergeItemKey&) override {}
};

class NoItemTimers final : public IItemsTimeManager {
public:
    void AddItem(const std::string&, const MergeInfo*) override {}
};

class NoDiscovery final : public IOpenedItemsManager, public IOpenedStationChainsManager {
public:
    void OpenItem(const std::string&) override {}
    void TryOpenChain(const ZazeZode::Game::MergeItemData&) override {}
};

class NoChests final : public IChestsManager {
public:
    void AddChestItem(const std::string&) override {}
};

class NoOffers final : public IOffersManager {
public:
    void TryActivateOffer(const OfferTriggerInfo&) override {}
};

}  // namespace

void RegisterBoardStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<NoQuests>().As<IFeatsMilestoneCheckerService, IFeatsMilestoneManager>();
    builder.Register<NoProgressItems>().As<IProgressItemsManager>();
    builder.Register<NoItemTimers>().As<IItemsTimeManager>();
    builder.Register<NoDiscovery>().As<IOpenedItemsManager, IOpenedStationChainsManager>();
    builder.Register<NoChests>().As<IChestsManager>();
    builder.Register<NoOffers>().As<IOffersManager>();
}

}  // namespace Tarnwell::Game::Board
