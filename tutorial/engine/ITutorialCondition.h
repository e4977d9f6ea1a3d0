#pragma once

#include "platform/di/IObjectResolver.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace ZazeZode::Modules::Tutorial {

// The class that checks one kind of condition record. One object serves every record of its
// class; the condition registry injects its dependencies once.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;

    // The record is of this condition's record class, or of a class derived from it.
    virtual bool IsCompatible(const BaseTutorialConditionData& data) const = 0;
    virtual bool CheckCondition(const BaseTutorialConditionData& data) const = 0;
    virtual void Inject(Platform::IObjectResolver& /*resolver*/) {}
};

}  // namespace ZazeZode::Modules::Tutorial
