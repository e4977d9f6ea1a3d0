#include "game/board/model/neighbours/BoardStandIns.h"

#include <memory>

#include "game/board/model/neighbours/IAvailabilityManager.h"
#include "game/board/model/neighbours/IBuffsManager.h"
#include "game/board/model/neighbours/IEnergyManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Board {

namespace {

class NoAvailability final : public IAvailabilityManager {
public:
    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey&) const override { return false; }
    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const override {
        return opened_.AsObservable();
    }

private:
    Platform::Subject<ZazeZode::Game::OpenConditionKey> opened_;
};

class NoEnergies final : public IEnergyManager {
public:
    void TryOpenEnergy(const ZazeZode::Game::MergeItemKey&) override {}
    bool TryTakeEnergy(const ZazeZode::Game::EnergyKey&, int, const std::string&) override {
        return false;
    }
};

class NoBuffs final : public IBuffsManager {
public:
    void AddBuffs(const BuffList&, bool) override {}
    void RemoveBuffs(const BuffList&) override {}
    float CalculateBuff(std::type_index, float value, const IBuffAdditionalInfo*) const override {
        return value;
    }
};

class NoQuests final : public IFeatsMilestoneCheckerService, public IFeatsMilestoneManager {
public:
    void CheckFeat(std::shared_ptr<IFeatChecker>) override {}
    Platform::Observable<void> OnTierChanged() const override { return tierChanged_; }

private:
    Platform::Subject<void> tierChanged_;
};

}  // namespace

void RegisterBoardStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<NoAvailability>().As<IAvailabilityManager>();
    builder.Register<NoEnergies>().As<IEnergyManager>();
    builder.Register<NoBuffs>().As<IBuffsManager>();
    builder.Register<NoQuests>().As<IFeatsMilestoneCheckerService, IFeatsMilestoneManager>();
}

}  // namespace Tarnwell::Game::Board
