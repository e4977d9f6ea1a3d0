/*
 * Shows or hides a look by switching its own node on or off, which finishes at once without
 * waiting.
 */
#include "game/battle/screens/LevelItemStateController.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Battle {

void LevelItemStateController::VisitFields(Platform::FieldVisitor& fields) {
    fields("levelState", levelState);
}

// The level is unused here; it is passed for overrides that draw something specific to it.
Platform::Task<> LevelItemStateController::Show(std::int32_t /*level*/) {
    GetNode().SetActive(true);
    co_return;
}

Platform::Task<> LevelItemStateController::Hide() {
    GetNode().SetActive(false);
    co_return;
}

}  // namespace Tarnwell::Game::Battle
