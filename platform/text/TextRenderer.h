#pragma once
// Draws laid-out text as textured quads: each run is drawn once, in its colour, into a
// texture of the store, so a label that stays the same costs one quad per run and no
// rasterising. The colour is baked in rather than tinted because the software renderer
// blends untinted textures several times faster. Runs unused for a while are let go at
// EndFrame.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/ITextureStore.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextDrawCache.h"
#include "platform/text/TextLayout.h"

namespace Platform {

// A run drawn into a texture of the store.
struct CachedTextRun {
    TextureId texture;
    float width;
    float height;
    std::uint64_t lastUsed;
};

class TextRenderer {
public:
    TextRenderer(FontLibrary& fonts, ITextureStore& store, int keepUnusedFrames = 120);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // (x, y): the label box's top-left corner in target pixels; alpha multiplies every run's.
    // A cache, when given, keeps the runs found for the layout for its next draws.
    void Draw(DrawList& list, const TextLayout& layout, float x, float y, float alpha = 1.0f,
              TextDrawCache* cache = nullptr);
    // Ends a frame: textures of runs not drawn in the last keepUnusedFrames frames are freed.
    void EndFrame();
    std::size_t CachedRunCount() const { return runs_.size(); }

private:
    CachedTextRun* Find(const TextRun& run, int fontSize);
    void DrawRun(DrawList& list, const TextRun& run, const CachedTextRun* cached, float x, float y,
                 std::uint8_t alpha);

    FontLibrary* fonts_;
    ITextureStore* store_;
    int keepUnusedFrames_;
    std::uint64_t frame_ = 0;
    std::uint64_t serial_;
    // Counts the sweeps that let runs go: a cache filled before one may point at freed runs.
    std::uint64_t generation_ = 1;
    // No kept run was last used before this frame, so no sweep frees one until it is old.
    std::uint64_t oldestUse_ = 0;
    std::unordered_map<std::string, CachedTextRun> runs_;
    std::string key_;
};

}  // namespace Platform
