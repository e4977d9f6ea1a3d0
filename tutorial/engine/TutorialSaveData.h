#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Tutorial {

// The saved progress of one tutorial: the ids of its finished steps and whether it is
// completed (or was skipped).
struct TutorialSaveData {
    TutorialSaveData() = default;
    explicit TutorialSaveData(std::string tutorialId) : TutorialId(std::move(tutorialId)) {}

    std::string TutorialId;
    std::set<std::string> CompletedTasks;
    bool Completed = false;

    void AddCompletedTask(const std::string& taskId) { CompletedTasks.insert(taskId); }
    void SetCompleted(bool completed) { Completed = completed; }

    // The steps as a list of texts; a repeated id in a saved list counts once.
    void VisitFields(Platform::JsonFields& fields);
};

}  // namespace ZazeZode::Modules::Tutorial
