/*
 * Binds the quest classes to the container in two separate steps, one for the service, manager and
 * state and one for the checkers that can be built without arguments.
 */
#include "game/economy/feats/FeatsRegistration.h"

#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"
#include "game/economy/feats/checkers/CompleteMilestoneFeatChecker.h"
#include "game/economy/feats/checkers/EquipmentsBonusChecker.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "game/economy/feats/checkers/ResearchUpgradeFeatChecker.h"
#include "game/economy/feats/checkers/UpgradeKrakenLevelFeatChecker.h"

namespace Tarnwell::Game::Economy {

void FeatsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<FeatsMilestoneCheckerService, Board::IFeatsMilestoneCheckerService>()
        .Type<FeatsMilestoneManager, Board::IFeatsMilestoneManager>()
        .Type<FeatsMilestoneState>();
}

// All six share the IFeatChecker role. Checkers such as CreateItemsFeatChecker are left out
// because their constructors need an event's data. GachaFeatChecker and
// CompleteMilestoneFeatChecker keep the base InitializeCheck, which returns false, so they meet no
// feat at start.
void FeatsRegistration::RegisterCheckers(ZazeZode::Core::Registry& registry) {
    registry.Type<UpgradeKrakenLevelFeatChecker, IFeatChecker>()
        .Type<ResearchUpgradeFeatChecker, IFeatChecker>()
        .Type<GachaFeatChecker, IFeatChecker>()
        .Type<CompleteBattleLevelFeatChecker, IFeatChecker>()
        .Type<CompleteMilestoneFeatChecker, IFeatChecker>()
        .Type<EquipmentsBonusChecker, IFeatChecker>();
}

}  // namespace Tarnwell::Game::Economy
