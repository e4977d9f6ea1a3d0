#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Core {

// What an adapter reports of a redeemed code; a marker without members.
class ICodeApplyResult {
public:
    virtual ~ICodeApplyResult() = default;
};

// Applies the part of a redeemed code's payload that concerns it; every registered adapter
// takes part in every redemption, one after another, and ignores the keys it does not know.
class ICodesAdapter {
public:
    using Results = std::vector<std::shared_ptr<ICodeApplyResult>>;

    virtual ~ICodesAdapter() = default;
    // data: the payload's JSON object.
    virtual Platform::Task<Results> ApplyCodeReward(Platform::JsonValue data) = 0;
};

}  // namespace ZazeZode::Core
