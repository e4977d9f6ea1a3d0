#pragma once

#include <string>
#include <string_view>

#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A config that fills itself from its text instead of being populated by the manager.
class IJsonLoader {
public:
    virtual ~IJsonLoader() = default;

    // Throws Platform::JsonError when the text does not fit the config.
    virtual void LoadFromJSON(std::string_view text) = 0;
    // Takes the text by value: the work outlives the caller's frame.
    virtual Platform::Task<> LoadFromJSONAsync(std::string text) = 0;
};

}  // namespace ZazeZode::Core
