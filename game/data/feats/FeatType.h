#pragma once

#include <cstdint>

namespace ZazeZode::Game {

// What a feat asks of the player. AddStationInSlot has no feat kind of its own.
enum class FeatType : std::int32_t {
    UpgradeKrakenLevel = 0,
    AddStationInSlot = 1,
    CreateItem = 2,
    FeedItem = 3,
    MergeItems = 4,
    WinEnemy = 5,
    OpenChest = 6,
    ResearchUpgrade = 7,
    Gacha = 8,
    CompleteBattleLevel = 9,
    CompleteMilestone = 10,
    SendFightItem = 11,
    GetBonusByEquipments = 12,
    BuyStorage = 13,
    SummonZombie = 14,
};

}  // namespace ZazeZode::Game
