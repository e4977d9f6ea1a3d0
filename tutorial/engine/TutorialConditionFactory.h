#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"
#include "tutorial/engine/ITutorialCondition.h"
#include "tutorial/engine/TutorialRegistry.h"

namespace ZazeZode::Modules::Tutorial {

// The condition classes of the framework and the game, one instance each, injected once at
// Init. Every class is added before Init.
class TutorialConditionFactory {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialConditionFactory, "ZazeZode.Modules.Tutorial")

public:
    template <class TCondition>
    void Add() {
        registry_.template Add<TCondition>();
    }

    void Init(Platform::IObjectResolver& resolver) { registry_.Build(resolver, true); }

    // The condition that serves the record; null when no condition accepts it.
    std::shared_ptr<ITutorialCondition> GetTutorialCondition(
        const BaseTutorialConditionData& data) const {
        return registry_.Find(data);
    }

    const std::vector<std::shared_ptr<ITutorialCondition>>& Conditions() const {
        return registry_.Instances();
    }

private:
    TutorialRegistry<ITutorialCondition, BaseTutorialConditionData> registry_;
};

}  // namespace ZazeZode::Modules::Tutorial
