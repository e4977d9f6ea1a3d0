#pragma once
// Where a host gets its window notices, read once at the start of every frame.
// Headless hosts have none; tests call the host's Notify methods directly.

#include <vector>

#include "platform/engine/HostEvent.h"

namespace Platform {

class IHostEventSource {
public:
    virtual ~IHostEventSource() = default;

    // Appends every notice that arrived since the last call, oldest first.
    virtual void Poll(std::vector<HostEvent>& events) = 0;
};

}  // namespace Platform
