#pragma once
// What a text renderer found for one layout's runs, kept by the label that draws the layout so
// that drawing it again finds its runs without building their keys. It holds only for the
// renderer, the layout (its serial) and the renderer's generation it was filled in: a label
// laid out anew, drawn by another renderer, or one whose renderer let runs go, looks them up
// again.

#include <cstdint>
#include <vector>

namespace Platform {

struct CachedTextRun;
class TextRenderer;

class TextDrawCache {
    friend class TextRenderer;
    std::uint64_t renderer_ = 0;
    std::uint64_t layout_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<CachedTextRun*> runs_;  // the layout's runs in order; null: no font
};

}  // namespace Platform
