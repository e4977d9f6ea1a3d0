/*
 * Walks units whose current part is BackToPosition towards their StartPosition, one step per
 * update, and finishes the part on arrival. The position is kept in the view, so each update reads
 * it there and writes the next one back.
 */
#include "game/battle/world/systems/BackToMoveSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/BackToPosition.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

constexpr float kWalkSpeed = 10.0f;
constexpr float kArriveDistance = 0.5f;

}  // namespace

void BackToMoveSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart>().Build();
}

void BackToMoveSystem::OnUpdate(float deltaTime) {
    for (Platform::Entity unit : units_) {
        if (PartAs<Data::Battle::BackToPosition>(unit) == nullptr) continue;
        IBattleUnitView* view = ViewOf(unit);
        const StartPosition* start = unit.TryGet<StartPosition>();
        // With nothing to move or nowhere to go the part is finished; merely skipping the unit
        // would hold it in this part.
        if (view == nullptr || start == nullptr) {
            FinishPart(unit);
            continue;
        }
        const Platform::Vector3 position = view->Position();
        if ((start->position - position).Length() < kArriveDistance) {
            Platform::Log::Debug("EndBackToMove");
            FinishPart(unit);
            view->SetPosition(start->position);
        } else {
            // The step scales with the frame time: 0.02 seconds give 0.2 units.
            view->SetPosition(StepTowards(position, start->position, deltaTime * kWalkSpeed));
        }
    }
}

}  // namespace Tarnwell::Game::Battle
