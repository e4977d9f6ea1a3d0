#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace Tarnwell::Game::Battle::Components {

// A unit's health; the current value is observed by its health bar.
struct Health {
    explicit Health(float value) : maxValue(value), currentValue(value) {}

    float maxValue = 0.0f;
    Platform::ReactiveProperty<float> currentValue;
};

}  // namespace Tarnwell::Game::Battle::Components
