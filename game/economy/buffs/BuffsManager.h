#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/economy/buffs/IBuffAdditionalInfo.h"
#include "game/economy/buffs/IBuffCalculator.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

class EnergyManager;

// The active buffs, one calculator per buff-data type, applied to any base value on request.
// Nothing is saved: every run the buffs' sources put them in force again during start-up.
// A capacity buff that comes or goes has the energy manager recompute the pools it changes,
// but only once Init has found the energy manager, and never for a buff restored at start-up
// (the energy manager's PostInit counts those).
class BuffsManager final : public ZazeZode::Core::IManager, public IBuffsManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", BuffsManager, "Tarnwell.Game")

public:
    // Every registered IBuffCalculator, in registration order, and the energy config.
    explicit BuffsManager(Platform::IObjectResolver& resolver);

    // Finds the energy manager, which depends on this manager and so is not a constructor
    // argument, and hands the container to the buff texts.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    // A buff type without calculator is a programming error: logged, the buff ignored.
    void AddBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff,
                 bool isInitBuff = false);
    void AddBuffs(const BuffList& buffs, bool isInitBuff = false) override;
    // Drops one copy of that very object; the pools it may change are recomputed either way.
    void RemoveBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff);
    void RemoveBuffs(const BuffList& buffs) override;

    // The value through the calculator of the buff type; unchanged, and logged, when there is
    // none.
    float CalculateBuff(std::type_index buffType, float value,
                        const IBuffAdditionalInfo* additionalInfoBuff = nullptr) const override;
    template <class TBuff>
    float CalculateBuff(float value,
                        const IBuffAdditionalInfo* additionalInfoBuff = nullptr) const {
        return CalculateBuff(std::type_index(typeid(TBuff)), value, additionalInfoBuff);
    }

    // The first calculator that takes exactly this type, or none.
    IBuffCalculator* GetBuffCalculator(std::type_index buffType) const;

private:
    // Asks the energy manager to recompute the pools the buff changes, when it is a capacity
    // buff and the energy manager is known.
    void ChangeMaxPools(const ZazeZode::Game::BaseBuffData& buff, bool isInitBuff) const;

    Platform::IObjectResolver& resolver_;
    std::vector<std::shared_ptr<IBuffCalculator>> buffCalculators_;
    std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig_;
    // The energy manager owns a reference to this manager; this one only watches it.
    std::weak_ptr<EnergyManager> energyManager_;
};

}  // namespace Tarnwell::Game::Economy
