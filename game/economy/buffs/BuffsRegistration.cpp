/*
 * Registers the buff calculators under IBuffCalculator and the manager under IBuffsManager.
 * BuffsManager collects the calculators through ResolveAll when it is constructed and chooses
 * among them by buff type, so a new buff-data type takes effect only once its calculator is listed
 * here; until then its buffs are logged and ignored.
 */
#include "game/economy/buffs/BuffsRegistration.h"

#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/buffs/calculators/AllEnergyCapacityBuffCalculator.h"
#include "game/economy/buffs/calculators/AllEnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/BunkerEnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/DamageBuffCalculator.h"
#include "game/economy/buffs/calculators/EnergyCapacityBuffCalculator.h"
#include "game/economy/buffs/calculators/EnergyIncomeBuffCalculator.h"
#include "game/economy/buffs/calculators/FeedBuffCalculator.h"
#include "game/economy/buffs/calculators/FeedEnergyBuffCalculator.h"
#include "game/economy/buffs/calculators/FreeSpawnBuffCalculator.h"
#include "game/economy/buffs/calculators/IncreaseSpawnCountBuffCalculator.h"
#include "game/economy/buffs/calculators/SpawnBuffCalculator.h"
#include "game/economy/buffs/calculators/TimeBuffCalculator.h"

namespace Tarnwell::Game::Economy {

void BuffsRegistration::Register(ZazeZode::Core::Registry& registry) {
    // GetBuffCalculator asks in this order and stops at the first match. A calculator using
    // BaseBuffCalculator's IsCompatible matches one exact type, so position matters only if two
    // accept the same type: the earlier one would get all its buffs.
    registry.Type<DamageBuffCalculator, IBuffCalculator>()
        .Type<AllEnergyCapacityBuffCalculator, IBuffCalculator>()
        .Type<EnergyCapacityBuffCalculator, IBuffCalculator>()
        .Type<AllEnergyIncomeBuffCalculator, IBuffCalculator>()
        .Type<BunkerEnergyIncomeBuffCalculator, IBuffCalculator>()
        .Type<EnergyIncomeBuffCalculator, IBuffCalculator>()
        .Type<FeedBuffCalculator, IBuffCalculator>()
        .Type<FeedEnergyBuffCalculator, IBuffCalculator>()
        .Type<FreeSpawnBuffCalculator, IBuffCalculator>()
        .Type<IncreaseSpawnCountBuffCalculator, IBuffCalculator>()
        .Type<SpawnBuffCalculator, IBuffCalculator>()
        .Type<TimeBuffCalculator, IBuffCalculator>()
        .Type<BuffsManager, IBuffsManager>();
}

}  // namespace Tarnwell::Game::Economy
