/*
 * Walks units whose current part is MoveToTargetPart towards the view of their Target, one step
 * per update, and finishes the part once close enough.
 */
#include "game/battle/world/systems/MoveToTargetSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/MoveToTargetPart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

constexpr float kWalkSpeed = 10.0f;
constexpr float kStopDistance = 0.7f;

}  // namespace

void MoveToTargetSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart, Target>().Build();
}

void MoveToTargetSystem::OnUpdate(float deltaTime) {
    for (Platform::Entity unit : units_) {
        if (PartAs<Data::Battle::MoveToTargetPart>(unit) == nullptr) continue;
        IBattleUnitView* view = ViewOf(unit);
        IBattleUnitView* targetView = ViewOf(unit.Get<Target>().entity);
        // If either view is missing the distance cannot be measured, so the part ends instead of
        // holding the unit.
        if (view == nullptr || targetView == nullptr) {
            FinishPart(unit);
            continue;
        }
        // Read anew each update, so the walk follows a target that moves.
        const Platform::Vector3 aim = targetView->Position();
        const Platform::Vector3 position = view->Position();
        // The unit stays where it is on arrival and is not moved onto the target; at a distance of
        // 0.6 it stops there.
        if ((aim - position).Length() < kStopDistance) {
            Platform::Log::Debug("EndMoveToTarget");
            FinishPart(unit);
        } else {
            view->SetPosition(StepTowards(position, aim, deltaTime * kWalkSpeed));
        }
    }
}

}  // namespace Tarnwell::Game::Battle
