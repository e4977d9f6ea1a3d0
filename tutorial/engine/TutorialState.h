#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialSaveData.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace ZazeZode::Modules::Tutorial {

// The saved tutorial progress: one record per tutorial id. Records of tutorials no longer
// configured stay. Every change but Init marks the state changed.
class TutorialState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialState, "ZazeZode.Modules.Tutorial")

public:
    explicit TutorialState(Platform::IObjectResolver& resolver);
    explicit TutorialState(std::shared_ptr<const TutorialsConfig> tutorialsConfig);

    std::string SaveKey() const override { return "TutorialState"; }

    std::map<std::string, TutorialSaveData> TutorialSaveList;

    // After the restore: a fresh record for every configured tutorial that has none.
    Platform::Task<> Init() override;

    // Null when the tutorial has no record.
    TutorialSaveData* GetTutorialSaveData(const std::string& tutorialId);
    const TutorialSaveData* GetTutorialSaveData(const std::string& tutorialId) const;
    // Both change an existing record only, and mark the state changed in any case.
    void AddCompletedTask(const std::string& tutorialId, const std::string& taskId);
    void SetCompleted(const std::string& tutorialId, bool completed);
    // Starts an existing record afresh; nothing for an empty id or one without a record.
    void ClearTutorialData(const std::string& tutorialId);
    // A fresh record for every configured tutorial.
    void Reset();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("TutorialSaveList", TutorialSaveList);
    }

private:
    std::shared_ptr<const TutorialsConfig> tutorialsConfig_;
};

}  // namespace ZazeZode::Modules::Tutorial
