#pragma once
// One emoji as the font draws it: premultiplied ARGB32 words (cairo's own form), top row first.

#include <cstdint>
#include <vector>

namespace Platform {

struct EmojiPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // A smaller copy, each pixel the average of the area it covers, so no detail aliases
    // however far it shrinks. Both sides must be 1..the picture's.
    EmojiPicture Shrunk(int width, int height) const;
};

}  // namespace Platform
