#pragma once

#include <cstdint>

#include "platform/json/JsonEnum.h"

namespace ZazeZode::Game {

// The stat a component shows, and the kind of interaction of a board item.
enum class StatsType : std::int32_t {
    None = 0,
    Damage = 1,
    EnergyRestoration = 2,
    Feed = 3,
    Health = 4,
    Price = 5,
    Timer = 6,
};

}  // namespace ZazeZode::Game

// Views name the kind of a stat row by name.
template <>
struct Platform::JsonEnumNames<ZazeZode::Game::StatsType> {
    using Type = ZazeZode::Game::StatsType;
    static constexpr JsonEnumName<Type> Values[] = {{Type::None, "None"},
                                                    {Type::Damage, "Damage"},
                                                    {Type::EnergyRestoration, "EnergyRestoration"},
                                                    {Type::Feed, "Feed"},
                                                    {Type::Health, "Health"},
                                                    {Type::Price, "Price"},
                                                    {Type::Timer, "Timer"}};
};
