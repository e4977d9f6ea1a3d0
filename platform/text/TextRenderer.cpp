#include "platform/text/TextRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Platform {

namespace {

std::uint64_t NextRendererSerial() {
    static std::atomic<std::uint64_t> serials{0};
    return ++serials;
}

}  // namespace

TextRenderer::TextRenderer(FontLibrary& fonts, ITextureStore& store, int keepUnusedFrames)
    : fonts_(&fonts),
      store_(&store),
      keepUnusedFrames_(keepUnusedFrames),
      serial_(NextRendererSerial()) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, run] : runs_) store_->DestroyTexture(run.texture);
}

CachedTextRun* TextRenderer::Find(const TextRun& run, int fontSize) {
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
                    .emplace(key_, CachedTextRun{texture, static_cast<float>(image.Width()),
                                                 static_cast<float>(image.Height()), frame_})
                    .first;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

void TextRenderer::DrawRun(DrawList& list, const TextRun& run, const CachedTextRun* cached, float x,
                           float y, std::uint8_t alpha) {
    if (cached == nullptr || !cached->texture.IsValid()) return;
    if (alpha == 0 || run.color.a == 0) return;
    // Whole pixels keep glyphs crisp: the texture is drawn unscaled.
    list.AddQuad(cached->texture,
                 RectF{std::round(x + run.x), std::round(y), cached->width, cached->height},
                 RectF{}, Color{255, 255, 255, alpha});
}

void TextRenderer::Draw(DrawList& list, const TextLayout& layout, float x, float y, float alpha,
                        TextDrawCache* cache) {
    const auto tint = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0f, 1.0f)));
    const bool cached = cache != nullptr && layout.serial != 0 && cache->renderer_ == serial_ &&
                        cache->layout_ == layout.serial && cache->generation_ == generation_;
    if (!cached && cache != nullptr) {
        cache->runs_.clear();
        cache->renderer_ = serial_;
        cache->layout_ = layout.serial;
        cache->generation_ = generation_;
    }
    std::size_t index = 0;
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            CachedTextRun* found =
                cached && index < cache->runs_.size() ? cache->runs_[index] : nullptr;
            if (found != nullptr) {
                found->lastUsed = frame_;
            } else {
                found = Find(run, layout.fontSize);
                if (cache != nullptr && index < cache->runs_.size()) {
                    cache->runs_[index] = found;
                } else if (cache != nullptr) {
                    cache->runs_.push_back(found);
                }
            }
            ++index;
            DrawRun(list, run, found, x, y + line.y, tint);
        }
    }
}

void TextRenderer::EndFrame() {
    if (frame_ - oldestUse_ >= static_cast<std::uint64_t>(keepUnusedFrames_)) {
        std::uint64_t oldest = frame_;
        bool freed = false;
        for (auto it = runs_.begin(); it != runs_.end();) {
            if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(keepUnusedFrames_)) {
                store_->DestroyTexture(it->second.texture);
                it = runs_.erase(it);
                freed = true;
            } else {
                oldest = std::min(oldest, it->second.lastUsed);
                ++it;
            }
        }
        oldestUse_ = oldest;
        if (freed) ++generation_;
    }
    ++frame_;
}

}  // namespace Platform
