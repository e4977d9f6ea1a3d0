#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"

namespace Platform {

// Gives decoded clips by asset key (address or GUID). Main thread.
class IAudioClipProvider {
public:
    virtual ~IAudioClipProvider() = default;

    // Null when the key names no clip or it cannot be decoded (reported once).
    virtual std::shared_ptr<AudioClip> GetClip(std::string_view key) = 0;
    // The same clip, decoded where the provider likes: it may end frames later, so that a
    // long clip does not hold up the frame asking for it. Ends at once by default.
    virtual Task<std::shared_ptr<AudioClip>> LoadClip(std::string key) { co_return GetClip(key); }
};

}  // namespace Platform
