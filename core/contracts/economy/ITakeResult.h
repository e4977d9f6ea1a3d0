#pragma once

#include <memory>

namespace ZazeZode::Adapters::Modules::Economy {

// What a granted reward produced.
class ITakeResult {
public:
    virtual ~ITakeResult() = default;

    // True when this result absorbed the other one, which is then dropped.
    virtual bool TryToCombine(const std::shared_ptr<ITakeResult>& other) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
