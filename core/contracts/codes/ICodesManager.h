#pragma once

#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/codes/CodeApplyData.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// Redeems bonus codes on the player backend and hands each answer to every codes adapter.
class ICodesManager {
public:
    virtual ~ICodesManager() = default;

    // Every code redeemed this run, oldest first.
    virtual const std::vector<CodeApplyData>& AppliedCodes() const = 0;
    virtual Platform::Observable<CodeApplyData> OnCodeApplied() const = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<CodeApplyData>> ApplyCode(
        std::string code) = 0;
};

}  // namespace ZazeZode::Core
