#pragma once

#include <string>
#include <string_view>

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
};

}  // namespace ZazeZode::Core
