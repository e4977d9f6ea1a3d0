/*
 * Holds a tutorial's steps as shared step records and offers the list to the JSON visitor.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"
#include "tutorial/engine/TutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// The steps of a tutorial, run in list order.
class TutorialTasksComponent : public TutorialComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialTasksComponent, "ZazeZode.Modules.Tutorial")

public:
    // Base-class pointers let one list mix different kinds of step.
    std::vector<std::shared_ptr<BaseTutorialTaskData>> TutorialTaskList;

    std::string Title() const override { return "Очерёдность туториальных тасков"; }
    void VisitFields(Platform::JsonFields& fields) override {
        // The key is spelled out, so renaming the member alone does not change the data format.
        fields("TutorialTaskList", TutorialTaskList);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
