#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// One wish slot of the bunker: its place in the slot list, the wish (an id of the milestone
// table of bunker level Level; none while the slot has no wish) and the items counted.
struct MilestoneSaveData {
    int ActiveMilestoneIndex = 0;
    std::optional<std::string> DataId;
    int Progress = 0;
    // 0 for a slot never filled.
    int Level = 0;

    MilestoneSaveData() = default;
    MilestoneSaveData(int index, int progress) : ActiveMilestoneIndex(index), Progress(progress) {}

    void SetMilestoneId(std::optional<std::string> id) { DataId = std::move(id); }
    void SetMilestoneLevel(int level) { Level = level; }
    void SetProgress(int progress) { Progress = progress; }

    friend bool operator==(const MilestoneSaveData&, const MilestoneSaveData&) = default;

    void VisitFields(Platform::JsonFields& fields) {
        fields("ActiveMilestoneIndex", ActiveMilestoneIndex);
        fields("DataId", DataId);
        fields("Progress", Progress);
        fields("level", Level);
    }
};

}  // namespace Tarnwell::Game::Economy
