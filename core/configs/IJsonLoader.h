#pragma once

#include <string>
#include <string_view>

#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A config that fills itself from its text instead of being populated by the manager.
class IJsonLoader {
public:
    virtual ~IJsonLoader() = default;

    // Throws Platform::JsonError on a text that does not fit; the manager calls it on a worker.
    virtual void LoadFromJSON(std::string_view text) = 0;
    // The same on the worker pool, for other callers; the text, by value, outlives them.
    virtual Platform::Task<> LoadFromJSONAsync(std::string text) = 0;
};

}  // namespace ZazeZode::Core
