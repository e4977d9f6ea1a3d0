/*
 * Keeps the wish slots and the completed count. The three slot setters go through At, which checks
 * the index and marks the state changed in one place.
 */
#include "game/economy/milestones/MilestoneState.h"

#include <utility>

#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

void MilestoneState::CreateActiveMilestones(int count) {
    completedCount_ = 0;
    // Starting at the current size leaves existing slots with their wish and count.
    for (int index = static_cast<int>(activeMilestones_.size()); index < count; ++index) {
        activeMilestones_.push_back(CreateMilestone(index));
    }
    SetChanged(true);
}

void MilestoneState::SetMilestoneProgress(int index, int progress) {
    if (MilestoneSaveData* slot = At(index)) slot->SetProgress(progress);
}

void MilestoneState::SetMilestoneId(int index, std::optional<std::string> id) {
    if (MilestoneSaveData* slot = At(index)) slot->SetMilestoneId(std::move(id));
}

void MilestoneState::SetMilestoneLevel(int index, int level) {
    if (MilestoneSaveData* slot = At(index)) slot->SetMilestoneLevel(level);
}

void MilestoneState::CompleteMilestone() {
    ++completedCount_;
    SetChanged(true);
}

MilestoneSaveData* MilestoneState::At(int index) {
    // The sign is tested first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= activeMilestones_.size()) {
        Platform::Log::Error(Platform::LogTag("MilestoneState") + "No milestone slot " +
                             std::to_string(index));
        return nullptr;
    }
    // Marked here because the caller writes through the returned pointer straight after.
    SetChanged(true);
    return &activeMilestones_[static_cast<std::size_t>(index)];
}

}  // namespace Tarnwell::Game::Economy
