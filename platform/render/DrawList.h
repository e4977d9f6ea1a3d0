#pragma once
// One frame's drawing, recorded in order and replayed by a back end. The host resets it at
// the start of every frame and hands it to the application to fill.

#include <cstddef>
#include <vector>

#include "platform/render/DrawCommand.h"

namespace Platform {

class DrawList {
public:
    void AddClear(Color color) { commands_.emplace_back(ClearCommand{color}); }

    // Keeps the capacity so a steady frame does not allocate.
    void Reset() { commands_.clear(); }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }
    bool Empty() const { return commands_.empty(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace Platform
