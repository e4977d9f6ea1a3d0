/*
 * Design-data component holding a tutorial's show conditions as polymorphic records, which the
 * controller walks in list order until one fails.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"
#include "tutorial/engine/TutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// The show conditions of a tutorial: all must hold; an empty list holds.
class TutorialConditionComponent : public TutorialComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialConditionComponent,
                "ZazeZode.Modules.Tutorial")

public:
    // A tutorial without this component is treated like one with an empty list; a null element
    // never holds and so blocks the start.
    std::vector<std::shared_ptr<BaseTutorialConditionData>> TutorialConditionList;

    std::string Title() const override { return "Условия показа туториала"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("TutorialConditionList", TutorialConditionList);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
