#include "platform/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Platform {

TextRenderer::TextRenderer(FontLibrary& fonts, ITextureStore& store, int keepUnusedFrames)
    : fonts_(&fonts), store_(&store), keepUnusedFrames_(keepUnusedFrames) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, run] : runs_) store_->DestroyTexture(run.texture);
}

const TextRenderer::CachedRun* TextRenderer::Find(const TextRun& run, int fontSize) {
    key_.clear();
    key_ += std::to_string(fontSize);
    key_ += run.bold ? 'b' : 'r';
    // The colour's four bytes as they are: formatting them as hex cost more than the lookup.
    for (const std::uint8_t channel : {run.color.r, run.color.g, run.color.b, run.color.a}) {
        key_ += static_cast<char>(channel);
    }
    key_ += run.text;
    auto found = runs_.find(key_);
    if (found == runs_.end()) {
        const Font* font = fonts_->Get(run.bold ? FontStyle::Bold : FontStyle::Regular, fontSize);
        if (font == nullptr) return nullptr;
        const Image image = font->Render(run.text, run.color);
        // An empty run still gets an entry, so it is not drawn again every frame.
        const TextureId texture = image.Empty() ? TextureId{} : store_->CreateTexture(image);
        found = runs_
                    .emplace(key_, CachedRun{texture, static_cast<float>(image.Width()),
                                             static_cast<float>(image.Height()), frame_})
                    .first;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

void TextRenderer::Draw(DrawList& list, const TextLayout& layout, float x, float y, float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            const CachedRun* cached = Find(run, layout.fontSize);
            if (cached == nullptr || !cached->texture.IsValid()) continue;
            const Color tint{255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * clamped))};
            if (tint.a == 0 || run.color.a == 0) continue;
            // Whole pixels keep glyphs crisp: the texture is drawn unscaled.
            list.AddQuad(
                cached->texture,
                RectF{std::round(x + run.x), std::round(y + line.y), cached->width, cached->height},
                RectF{}, tint);
        }
    }
}

void TextRenderer::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(keepUnusedFrames_)) {
            store_->DestroyTexture(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace Platform
