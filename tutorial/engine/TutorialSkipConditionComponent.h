#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"
#include "tutorial/engine/TutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// The skip conditions of a tutorial: a non-empty list whose conditions all hold skips it (and
// marks it completed); an empty list never skips.
class TutorialSkipConditionComponent : public TutorialComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialSkipConditionComponent,
                "ZazeZode.Modules.Tutorial")

public:
    std::vector<std::shared_ptr<BaseTutorialConditionData>> TutorialConditionList;

    std::string Title() const override { return "Условия скипа туториала"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("TutorialConditionList", TutorialConditionList);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
