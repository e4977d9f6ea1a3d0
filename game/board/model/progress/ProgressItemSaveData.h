#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// One activated progress item: its summoning progress and today's spawns. Enemies and
// merchants keep more in derived records, which the save tags with their class.
class ProgressItemSaveData {
    BUNKER_TYPE("Tarnwell.Game.Board", ProgressItemSaveData, "Tarnwell.Game")

public:
    ProgressItemSaveData() = default;
    ProgressItemSaveData(std::string id, float percentsProgress, int spawnCount)
        : Id(std::move(id)), PercentsProgress(percentsProgress), SpawnCount(spawnCount) {}
    virtual ~ProgressItemSaveData() = default;

    // The kind's id (the text of its board item key).
    std::string Id;
    float PercentsProgress = 0;
    int SpawnCount = 0;

    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Percents", PercentsProgress);
        fields("Limit", SpawnCount);
    }
};

}  // namespace Tarnwell::Game::Board
