/*
 * Shows or hides the mark by switching its whole node.
 */
#include "game/ui/peace/UsePart.h"

#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void UsePart::SetActive(bool active) {
    GetNode().SetActive(active);
}

}  // namespace Tarnwell::Game::UI::Peace
