#pragma once

#include <cstdint>

#include "platform/json/JsonEnum.h"

namespace Tarnwell::Game::Battle {

// Where a level of the strip stands against the level to fight.
enum class LevelState : std::int32_t { Current = 0, Complete = 1, Uncomplete = 2 };

}  // namespace Tarnwell::Game::Battle

template <>
struct Platform::JsonEnumNames<Tarnwell::Game::Battle::LevelState> {
    using State = Tarnwell::Game::Battle::LevelState;
    static constexpr JsonEnumName<State> Values[] = {{State::Current, "Current"},
                                                     {State::Complete, "Complete"},
                                                     {State::Uncomplete, "Uncomplete"}};
};
