#pragma once
// The board's scene components (its field, its slot selection) are services of the game
// scene's scope, while screens are injected from the root container: the main screen looks
// them up in the loaded scenes when it starts.

#include "platform/engine/SceneServices.h"

namespace Tarnwell::Game::UI::Main {

using Platform::ResolveFromScenes;

}  // namespace Tarnwell::Game::UI::Main
