#pragma once

#include "core/contracts/screens/IScreenParams.h"

namespace ZazeZode::UI {

// The record of screens that take none.
struct NullScreenParams final : Core::IScreenParams {};

}  // namespace ZazeZode::UI
