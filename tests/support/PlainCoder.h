#pragma once
// A state coder that leaves texts as they are, for suites that read the files they wrote.
// Header only.

#include <string>
#include <string_view>

#include "core/files/ICoder.h"

namespace TestSupport {

class PlainCoder final : public ZazeZode::Core::ICoder {
public:
    bool IsEncoded(std::string_view) const override { return true; }
    ZazeZode::Common::Utils::AsyncResult<std::string> Encode(std::string_view text) const override {
        return std::string(text);
    }
    ZazeZode::Common::Utils::AsyncResult<std::string> Decode(std::string_view text) const override {
        return std::string(text);
    }
};

}  // namespace TestSupport
