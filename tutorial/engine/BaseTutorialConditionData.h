#pragma once

#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Tutorial {

// The base of every condition record; Title names the condition in trace lines.
class BaseTutorialConditionData {
public:
    virtual ~BaseTutorialConditionData() = default;

    std::string Title;

    // A derived record lists its base first.
    virtual void VisitFields(Platform::JsonFields& fields) { fields("Title", Title); }

protected:
    BaseTutorialConditionData() = default;
};

}  // namespace ZazeZode::Modules::Tutorial
