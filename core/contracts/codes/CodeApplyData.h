#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/contracts/codes/ICodesAdapter.h"

namespace ZazeZode::Core {

// One redeemed code: the code as sent, and what the adapters reported, in adapter order.
class CodeApplyData {
public:
    CodeApplyData() = default;
    CodeApplyData(std::string code, ICodesAdapter::Results results)
        : code_(std::move(code)), results_(std::move(results)) {}

    const std::string& Code() const { return code_; }
    const ICodesAdapter::Results& Results() const { return results_; }

private:
    std::string code_;
    ICodesAdapter::Results results_;
};

}  // namespace ZazeZode::Core
