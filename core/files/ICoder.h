#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Core {

// Turns a state's text into the form stored on the device and back, detecting any change
// made to the stored form. Stateless: safe on worker threads.
class ICoder {
public:
    virtual ~ICoder() = default;

    // Whether the text looks like an encoded one (it may still fail to decode).
    virtual bool IsEncoded(std::string_view state) const = 0;
    virtual Common::Utils::AsyncResult<std::string> Encode(std::string_view state) const = 0;
    virtual Common::Utils::AsyncResult<std::string> Decode(std::string_view stateEncoded) const = 0;
    // As Encode for each state; a coder that can do several at once for less does.
    virtual std::vector<Common::Utils::AsyncResult<std::string>> EncodeMany(
        std::span<const std::string_view> states) const {
        std::vector<Common::Utils::AsyncResult<std::string>> encoded;
        encoded.reserve(states.size());
        for (std::string_view state : states) encoded.push_back(Encode(state));
        return encoded;
    }
};

}  // namespace ZazeZode::Core
