/*
 * Wraps the base look's switching on and off with a change of scale on the parent node, so that
 * the whole item grows and not just this look. The scale is set before the look appears and undone
 * after it has gone.
 */
#include "game/battle/screens/CurrentLevelStateController.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

void CurrentLevelStateController::VisitFields(Platform::FieldVisitor& fields) {
    LevelItemStateController::VisitFields(fields);
    fields("scale", scale);
}

Platform::Task<> CurrentLevelStateController::Show(std::int32_t level) {
    if (Platform::Node* parent = GetNode().Parent()) {
        parent->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, scale));
    }
    Platform::Task<> show = LevelItemStateController::Show(level);
    co_await show;
}

Platform::Task<> CurrentLevelStateController::Hide() {
    Platform::Task<> hide = LevelItemStateController::Hide();
    co_await hide;
    if (Platform::Node* parent = GetNode().Parent()) {
        // Goes back to 1, not to a remembered value, so the parent's scale at rest has to be 1.
        parent->GetTransform().SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    }
}

}  // namespace Tarnwell::Game::Battle
