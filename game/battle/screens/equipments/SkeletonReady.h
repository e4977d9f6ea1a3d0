#pragma once

#include "platform/async/Task.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace Tarnwell::Game::UI::Equipments {

// Waits, a frame at a time and at most two seconds, until the skeleton's data has loaded (it
// loads once its view is first active); true when it is ready.
Platform::Task<bool> SkeletonReady(Platform::SkeletonComponent& skeleton);

}  // namespace Tarnwell::Game::UI::Equipments
