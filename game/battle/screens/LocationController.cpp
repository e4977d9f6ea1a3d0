/*
 * Writes the current level's number into a label when the behaviour is initialised; it does not
 * follow later changes.
 */
#include "game/battle/screens/LocationController.h"

#include <string>

#include "game/battle/model/BattleManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void LocationController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("locationText", locationText);
}

void LocationController::Inject(Platform::IObjectResolver& resolver) {
    // Init uses the manager without a null check, so injection has to come first.
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
}

Platform::Task<> LocationController::Init() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    // With no level data the label keeps the text it had.
    if (Platform::TextLabel* label = locationText.Get(); label != nullptr && level != nullptr) {
        label->SetText(std::to_string(level->Level));
    }
    co_return;
}

}  // namespace Tarnwell::Game::Battle
