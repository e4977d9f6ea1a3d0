#pragma once

#include <memory>
#include <vector>

namespace ZazeZode::Adapters::Modules::Economy {

// Marker of an extra parameter of a reward take (where items fly from, what to ignore).
class ITakeParams {
public:
    virtual ~ITakeParams() = default;
};

using TakeParamsList = std::vector<std::shared_ptr<ITakeParams>>;

}  // namespace ZazeZode::Adapters::Modules::Economy
