#pragma once

#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Tutorial {

// The base of every step record of a tutorial entry. Id keys the step in the saved progress:
// a new record gets a fresh GUID, a record read from the design data keeps its stored one.
// Title names the step in analytics events and trace lines.
class BaseTutorialTaskData {
public:
    virtual ~BaseTutorialTaskData() = default;

    std::string Id;
    std::string Title;

    // A derived record lists its base first.
    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Title", Title);
    }

protected:
    BaseTutorialTaskData();
};

}  // namespace ZazeZode::Modules::Tutorial
