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
#include "platform/text/TextLayout.h"

namespace Platform {

class TextRenderer {
public:
    TextRenderer(FontLibrary& fonts, ITextureStore& store, int keepUnusedFrames = 120);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // (x, y): the label box's top-left corner in target pixels; alpha multiplies every run's.
    void Draw(DrawList& list, const TextLayout& layout, float x, float y, float alpha = 1.0f);
    // Ends a frame: textures of runs not drawn in the last keepUnusedFrames frames are freed.
    void EndFrame();
    std::size_t CachedRunCount() const { return runs_.size(); }

private:
    struct CachedRun {
        TextureId texture;
        float width;
        float height;
        std::uint64_t lastUsed;
    };
    const CachedRun* Find(const TextRun& run, int fontSize);

    FontLibrary* fonts_;
    ITextureStore* store_;
    int keepUnusedFrames_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, CachedRun> runs_;
    std::string key_;
};

}  // namespace Platform
