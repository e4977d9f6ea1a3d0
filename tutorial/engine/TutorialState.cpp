/*
 * Keeps the progress records in a map keyed by tutorial id and fills it from the configured
 * tutorials. Init only adds what is missing, while Reset overwrites. The other changes look a
 * record up first and do not create one for an unknown id.
 */
#include "tutorial/engine/TutorialState.h"

#include <utility>

namespace ZazeZode::Modules::Tutorial {

TutorialState::TutorialState(Platform::IObjectResolver& resolver)
    : TutorialState(resolver.Resolve<TutorialsConfig>()) {}

TutorialState::TutorialState(std::shared_ptr<const TutorialsConfig> tutorialsConfig)
    : tutorialsConfig_(std::move(tutorialsConfig)) {}

Platform::Task<> TutorialState::Init() {
    for (const TutorialTitleData& entry : tutorialsConfig_->DataList()) {
        // An entry without entity data has no id to key a record by, so it gets none.
        if (!entry.EntityData()) continue;
        const std::string& id = entry.EntityData()->Id();
        // Restored progress survives this check: with "a" saved and "a" and "b" configured, only
        // "b" is added.
        if (!TutorialSaveList.contains(id)) TutorialSaveList.emplace(id, TutorialSaveData(id));
    }
    co_return;
}

TutorialSaveData* TutorialState::GetTutorialSaveData(const std::string& tutorialId) {
    auto found = TutorialSaveList.find(tutorialId);
    // The pointer leads into the map; inserting other records does not move it, erasing this one
    // ends it.
    return found == TutorialSaveList.end() ? nullptr : &found->second;
}

const TutorialSaveData* TutorialState::GetTutorialSaveData(const std::string& tutorialId) const {
    auto found = TutorialSaveList.find(tutorialId);
    return found == TutorialSaveList.end() ? nullptr : &found->second;
}

void TutorialState::AddCompletedTask(const std::string& tutorialId, const std::string& taskId) {
    if (TutorialSaveData* record = GetTutorialSaveData(tutorialId))
        record->AddCompletedTask(taskId);
    SetChanged(true);
}

void TutorialState::SetCompleted(const std::string& tutorialId, bool completed) {
    if (TutorialSaveData* record = GetTutorialSaveData(tutorialId)) record->SetCompleted(completed);
    SetChanged(true);
}

void TutorialState::ClearTutorialData(const std::string& tutorialId) {
    if (tutorialId.empty()) return;
    // The record is assigned over in place, so a pointer handed out earlier stays valid and sees
    // the emptied progress.
    TutorialSaveData* record = GetTutorialSaveData(tutorialId);
    if (record == nullptr) return;
    *record = TutorialSaveData(tutorialId);
    SetChanged(true);
}

void TutorialState::Reset() {
    for (const TutorialTitleData& entry : tutorialsConfig_->DataList()) {
        if (!entry.EntityData()) continue;
        const std::string& id = entry.EntityData()->Id();
        // Unlike Init, this replaces a record that already has progress.
        TutorialSaveList.insert_or_assign(id, TutorialSaveData(id));
    }
    SetChanged(true);
}

}  // namespace ZazeZode::Modules::Tutorial
