/*
 * Routes each added, removed or queried buff by its exact type to one calculator, which holds the
 * active buffs and does the arithmetic. After a change it lets the energy manager refresh the
 * pools that a capacity buff affects. Calculators are resolved at construction but the energy
 * manager only in Init, so a buff added earlier reaches its calculator without a pool refresh.
 */
#include "game/economy/buffs/BuffsManager.h"

#include "core/contracts/RuntimeClassName.h"
#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/economy/buffs/BuffLocalizeUtils.h"
#include "game/economy/energy/EnergyManager.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::BaseBuffData;

namespace {

const std::string kTag = Platform::LogTag("BuffsManager");

}  // namespace

BuffsManager::BuffsManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      buffCalculators_(resolver.ResolveAll<IBuffCalculator>()),
      energyConfig_(resolver.Resolve<ZazeZode::Game::EnergyConfig>()) {}

Platform::Task<AsyncResult<>> BuffsManager::Init() {
    energyManager_ = resolver_.ResolveOptional<EnergyManager>();
    BuffLocalizeUtils::Inject(resolver_);
    co_return AsyncResult<>();
}

IBuffCalculator* BuffsManager::GetBuffCalculator(std::type_index buffType) const {
    for (const std::shared_ptr<IBuffCalculator>& calculator : buffCalculators_) {
        if (calculator->IsCompatible(buffType)) return calculator.get();
    }
    return nullptr;
}

void BuffsManager::AddBuff(const std::shared_ptr<BaseBuffData>& buff, bool isInitBuff) {
    if (!buff) return;
    // The dereferenced pointer gives the runtime class, so a subclass of a known buff type needs a
    // calculator of its own.
    IBuffCalculator* calculator = GetBuffCalculator(typeid(*buff));
    if (!calculator) {
        Platform::Log::Error(kTag + "No calculator for " +
                             ZazeZode::Core::RuntimeClassNameOf(*buff));
        return;
    }
    // The calculator takes the buff first, so a pool recomputation that queries this manager
    // already counts it.
    calculator->AddBuff(buff);
    ChangeMaxPools(*buff, isInitBuff);
}

void BuffsManager::AddBuffs(const BuffList& buffs, bool isInitBuff) {
    for (const std::shared_ptr<BaseBuffData>& buff : buffs) AddBuff(buff, isInitBuff);
}

void BuffsManager::RemoveBuff(const std::shared_ptr<BaseBuffData>& buff) {
    if (!buff) return;
    // Unlike adding, removing a buff of a type without calculator is silent.
    if (IBuffCalculator* calculator = GetBuffCalculator(typeid(*buff)))
        calculator->RemoveBuff(buff);
    ChangeMaxPools(*buff, false);
}

void BuffsManager::RemoveBuffs(const BuffList& buffs) {
    for (const std::shared_ptr<BaseBuffData>& buff : buffs) RemoveBuff(buff);
}

float BuffsManager::CalculateBuff(std::type_index buffType, float value,
                                  const IBuffAdditionalInfo* additionalInfoBuff) const {
    const IBuffCalculator* calculator = GetBuffCalculator(buffType);
    if (!calculator) {
        Platform::Log::Error(kTag + "No calculator for " + Platform::DescribeType(buffType));
        return value;
    }
    // For a calculator that uses BaseBuffCalculator's Apply, a percentage of 0.5 and a count of 2
    // turn 10 into 2 + 1.5 * 10 = 17.
    return calculator->CalculateBuff(value, additionalInfoBuff);
}

void BuffsManager::ChangeMaxPools(const BaseBuffData& buff, bool isInitBuff) const {
    const std::shared_ptr<EnergyManager> energyManager = energyManager_.lock();
    if (!energyManager) return;
    // A buff for one energy touches one pool, a buff for all energies the pool of each config row.
    // The restored flag is passed on unchanged, which leaves its handling to the energy manager.
    if (const auto* capacity = dynamic_cast<const ZazeZode::Game::EnergyCapacityBuffData*>(&buff)) {
        energyManager->ChangeMaxPool(capacity->EnergyKey, isInitBuff);
    } else if (dynamic_cast<const ZazeZode::Game::AllEnergyCapacityBuffData*>(&buff)) {
        for (const ZazeZode::Game::EnergyData* row : energyConfig_->GetTypedDataList()) {
            energyManager->ChangeMaxPool(row->Key(), isInitBuff);
        }
    }
}

}  // namespace Tarnwell::Game::Economy
