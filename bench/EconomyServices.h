/*
 * Adds the energy, buff and availability services to a container builder that the caller owns, and
 * leaves building the container to the caller. Managers and calculators are registered under their
 * interfaces, the two saved states under their own classes. The twelve calculators share one
 * interface, so they form a set and don't replace one another.
 */
#pragma once
// Feature availability, the energies and the buffs with every buff calculator, registered as
// the game registers them, for benchmarks that build their own container. The container must
// also hold the energy, open-condition and item-chain configs.

#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/availability/AvailabilityState.h"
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
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyState.h"
#include "platform/di/ContainerBuilder.h"

namespace BenchSupport {

// Defined inline because it lives in a header that several benchmarks may include. The using
// directive stays inside the body, so it doesn't spread to those files.
inline void RegisterEconomyServices(Platform::ContainerBuilder& builder) {
    using namespace Tarnwell::Game::Economy;
    // EconomyStart also resolves this manager, and the buffs and availability managers below, by
    // concrete class, so the registrations must serve both the interface and the class.
    builder.Register<EnergyManager>().As<IEnergyManager>();
    builder.Register<EnergyState>();
    // From here to TimeBuffCalculator, each line adds one more member of the IBuffCalculator set.
    // A new calculator needs its own line here, or containers built through this function won't
    // hold it.
    builder.Register<DamageBuffCalculator>().As<IBuffCalculator>();
    builder.Register<AllEnergyCapacityBuffCalculator>().As<IBuffCalculator>();
    builder.Register<EnergyCapacityBuffCalculator>().As<IBuffCalculator>();
    builder.Register<AllEnergyIncomeBuffCalculator>().As<IBuffCalculator>();
    builder.Register<BunkerEnergyIncomeBuffCalculator>().As<IBuffCalculator>();
    builder.Register<EnergyIncomeBuffCalculator>().As<IBuffCalculator>();
    builder.Register<FeedBuffCalculator>().As<IBuffCalculator>();
    builder.Register<FeedEnergyBuffCalculator>().As<IBuffCalculator>();
    builder.Register<FreeSpawnBuffCalculator>().As<IBuffCalculator>();
    builder.Register<IncreaseSpawnCountBuffCalculator>().As<IBuffCalculator>();
    builder.Register<SpawnBuffCalculator>().As<IBuffCalculator>();
    builder.Register<TimeBuffCalculator>().As<IBuffCalculator>();
    builder.Register<BuffsManager>().As<IBuffsManager>();
    builder.Register<AvailabilityManager>().As<IAvailabilityManager>();
    builder.Register<AvailabilityState>();
}

}  // namespace BenchSupport
