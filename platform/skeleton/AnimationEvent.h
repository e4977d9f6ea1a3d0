#pragma once
// A timed event an animation fired, as its track entry's event handlers receive it.

#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace Platform {

class TrackEntry;

struct AnimationEvent {
    std::shared_ptr<TrackEntry> entry;
    const EventData* data = nullptr;
    float time = 0.0f;  // in the animation, seconds
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    const std::string& Name() const { return data->name; }
};

}  // namespace Platform
