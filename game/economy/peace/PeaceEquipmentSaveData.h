#pragma once

#include <string>
#include <utility>

#include "game/data/GuidText.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// A stack of identical pieces of bunker equipment: one kind at one level and experience.
// Each record made gets an id of its own.
struct PeaceEquipmentSaveData {
    PeaceEquipmentSaveData() = default;
    PeaceEquipmentSaveData(std::string dataId, int level, int expProgress, int count)
        : DataId(std::move(dataId)), Level(level), ExpProgress(expProgress), Count(count) {}

    std::string Id = ZazeZode::Game::GuidText::New();
    std::string DataId;
    int Level = 1;
    int ExpProgress = 0;
    int Count = 1;

    void SetCount(int count) { Count = count; }
    void SetLevel(int level) { Level = level; }
    void SetLevelProgress(int expProgress) { ExpProgress = expProgress; }

    // Another piece of the same kind, level and experience joins this stack.
    bool Stacks(const PeaceEquipmentSaveData& other) const {
        return DataId == other.DataId && Level == other.Level && ExpProgress == other.ExpProgress;
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("id", Id);
        fields("data_id", DataId);
        fields("level", Level);
        fields("exp_progress", ExpProgress);
        fields("count", Count);
    }
};

}  // namespace Tarnwell::Game::Economy
