#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/data/merge/StatsType.h"
#include "platform/engine/AssetReference.h"

namespace Tarnwell::Game::Factories::Stats {

// One stat of a board item kind as the screens show it: an icon, a signed whole number (damage
// and station price are negative), a title term and the stat's kind. A snapshot: it does not
// follow later buffs.
struct StatInfo {
    StatInfo(Platform::AssetReference asset, std::int32_t value, std::string title,
             ZazeZode::Game::StatsType statType)
        : Asset(std::move(asset)), Value(value), Title(std::move(title)), StatType(statType) {}

    Platform::AssetReference Asset;
    std::int32_t Value = 0;
    std::string Title;
    ZazeZode::Game::StatsType StatType = ZazeZode::Game::StatsType::None;

    friend bool operator==(const StatInfo& left, const StatInfo& right) {
        return left.Asset == right.Asset && left.Value == right.Value &&
               left.Title == right.Title && left.StatType == right.StatType;
    }
};

}  // namespace Tarnwell::Game::Factories::Stats

template <>
struct std::hash<Tarnwell::Game::Factories::Stats::StatInfo> {
    std::size_t operator()(const Tarnwell::Game::Factories::Stats::StatInfo& info) const {
        std::size_t seed = std::hash<std::string>{}("StatInfo");
        auto combine = [&seed](std::size_t part) {
            seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        combine(std::hash<std::string>{}(info.Asset.guid));
        combine(std::hash<std::string>{}(info.Asset.address));
        combine(std::hash<std::int32_t>{}(info.Value));
        combine(std::hash<std::string>{}(info.Title));
        combine(std::hash<int>{}(static_cast<int>(info.StatType)));
        return seed;
    }
};
