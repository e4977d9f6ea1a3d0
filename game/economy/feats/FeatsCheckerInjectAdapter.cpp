/*
 * Registers the feat checkers that FeatsMilestoneCheckerService collects in its PostInit.
 */
#include "game/economy/feats/FeatsCheckerInjectAdapter.h"

#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"
#include "game/economy/feats/checkers/CompleteMilestoneFeatChecker.h"
#include "game/economy/feats/checkers/EquipmentsBonusChecker.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "game/economy/feats/checkers/ResearchUpgradeFeatChecker.h"
#include "game/economy/feats/checkers/UpgradeKrakenLevelFeatChecker.h"
#include "platform/di/ContainerBuilder.h"

namespace Tarnwell::Game::Economy {

// The shared IFeatChecker interface is what lets ResolveAll find these checkers; one registered
// without it would be left out of the initial check. Two checkers with the same feat type would
// not both be asked, since InitializeCheck stops at the first match.
void FeatsCheckerInjectAdapter::Configure(Platform::ContainerBuilder& builder) {
    builder.Register<UpgradeKrakenLevelFeatChecker>().As<IFeatChecker>();
    builder.Register<ResearchUpgradeFeatChecker>().As<IFeatChecker>();
    builder.Register<GachaFeatChecker>().As<IFeatChecker>();
    builder.Register<CompleteBattleLevelFeatChecker>().As<IFeatChecker>();
    builder.Register<CompleteMilestoneFeatChecker>().As<IFeatChecker>();
    builder.Register<EquipmentsBonusChecker>().As<IFeatChecker>();
}

}  // namespace Tarnwell::Game::Economy
