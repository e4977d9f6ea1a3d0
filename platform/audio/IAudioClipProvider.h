#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Gives decoded clips by asset key (address or GUID). Main thread.
class IAudioClipProvider {
public:
    virtual ~IAudioClipProvider() = default;

    // Null when the key names no clip or it cannot be decoded (reported once).
    virtual std::shared_ptr<AudioClip> GetClip(std::string_view key) = 0;
};

}  // namespace Platform
