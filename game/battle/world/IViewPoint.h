#pragma once

#include "platform/engine/Vector3.h"

namespace Tarnwell::Game::Battle {

// A point of a unit's view, such as where its shots leave; its world position follows the
// view as it moves and animates.
class IViewPoint {
public:
    virtual ~IViewPoint() = default;

    virtual Platform::Vector3 WorldPosition() const = 0;
};

}  // namespace Tarnwell::Game::Battle
