#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/economy/milestones/MilestoneSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The bunker's wish slots, in slot order, and the wishes fulfilled since the slots were last
// made. The list only grows. Each operation marks the state changed; one naming a slot the
// list does not have changes nothing.
class MilestoneState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", MilestoneState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "MilestoneState"; }

    const std::vector<MilestoneSaveData>& ActiveMilestones() const { return activeMilestones_; }
    int CompletedCount() const { return completedCount_; }

    // A slot record of the index, with nothing counted.
    static MilestoneSaveData CreateMilestone(int index) { return MilestoneSaveData(index, 0); }
    // Grows the list to `count` slots and starts the completed count over.
    void CreateActiveMilestones(int count);
    // At list position `index`.
    void SetMilestoneProgress(int index, int progress);
    void SetMilestoneId(int index, std::optional<std::string> id);
    void SetMilestoneLevel(int index, int level);
    void CompleteMilestone();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Items", activeMilestones_);
        fields("completed_count", completedCount_);
    }

private:
    MilestoneSaveData* At(int index);

    std::vector<MilestoneSaveData> activeMilestones_;
    int completedCount_ = 0;
};

}  // namespace Tarnwell::Game::Economy
