/*
 * Places one level against the battle manager's current level, then shows the looks made for that
 * state and hides the others. Init has to follow Inject, which supplies both the manager and the
 * resolver handed on to the looks.
 */
#include "game/battle/screens/LevelItemController.h"

#include "game/battle/model/BattleManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Battle {

void LevelItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("states", states);
}

void LevelItemController::Inject(Platform::IObjectResolver& resolver) {
    battleManager_ = resolver.ResolveOptional<Managers::Battle::BattleManager>();
    resolver_ = &resolver;
}

void LevelItemController::Init(std::int32_t level) {
    level_ = level;
    const Data::Battle::MainLevelData* current =
        battleManager_ ? battleManager_->LevelData() : nullptr;
    // With no current level this is 0, so levels from 1 up count as Uncomplete.
    const std::int32_t currentLevel = current ? current->Level : 0;
    // With 5 to fight now, level 4 is Complete, 5 is Current and 6 is Uncomplete.
    state_ = level == currentLevel  ? LevelState::Current
             : level < currentLevel ? LevelState::Complete
                                    : LevelState::Uncomplete;
    InitViewState();
}

void LevelItemController::InitViewState() {
    for (Platform::ComponentRef<LevelItemStateController>& ref : states) {
        LevelItemStateController* look = ref.Get();
        if (look == nullptr) continue;
        // Injected before Show, because a look may need its configs there to find its picture.
        if (resolver_ != nullptr) Platform::InjectHierarchy(look->GetNode(), *resolver_);
        if (look->levelState == state_) {
            Platform::Forget(look->Show(level_));
        } else {
            Platform::Forget(look->Hide());
        }
    }
}

}  // namespace Tarnwell::Game::Battle
