#pragma once

#include <cstring>
#include <optional>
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
    // The length Encode gives for a text of this many bytes; none where it depends on more.
    virtual std::optional<std::size_t> EncodedLength(std::size_t /*size*/) const {
        return std::nullopt;
    }
    // As EncodeMany, each form written at outs[i] instead, where EncodedLength gives its
    // length; a failed state's room is left as it was.
    virtual std::vector<Common::Utils::AsyncResult<>> EncodeManyInto(
        std::span<const std::string_view> states, std::span<char* const> outs) const {
        std::vector<Common::Utils::AsyncResult<>> results;
        results.reserve(states.size());
        std::vector<Common::Utils::AsyncResult<std::string>> encoded = EncodeMany(states);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i].Success()) {
                std::memcpy(outs[i], encoded[i].Result().data(), encoded[i].Result().size());
            }
            results.push_back(encoded[i]);
        }
        return results;
    }
};

}  // namespace ZazeZode::Core
