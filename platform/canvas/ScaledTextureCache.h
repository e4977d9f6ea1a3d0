#pragma once
// Copies of picture parts scaled on the CPU to the exact pixel size they are drawn at, so a
// quad drawn at another size than its source is copied pixel for pixel. SDL's software
// renderer (headless runs and screenshots) blends scaled copies several times slower than
// unscaled ones; GPU renderers gain nothing, so the canvas renderer uses this only when told.
// Copies are filtered (bilinear up, area-averaged down, on premultiplied colour), made at most
// a few per frame so that animated sizes do not rescale every frame, and let go when their
// picture is gone or they were not drawn for a while. A frame's new copies are handed out
// blank and all scaled side by side on the workers when the frame ends, before it is drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/ITextureStore.h"
#include "platform/render/Image.h"

namespace Platform {

// The part of image within source (pixels, top-left origin) resampled to width x height.
Image ScaleImage(const Image& image, const RectF& source, int width, int height);

class ScaledTextureCache {
    struct Entry;

public:
    // A copy handed out, to mark it drawn again without looking it up; good while
    // Generation() stays what it was when the ticket was given.
    class Ticket {
        friend class ScaledTextureCache;
        Entry* entry_ = nullptr;
    };

    explicit ScaledTextureCache(ITextureStore& store, int keepUnusedFrames = 120,
                                int maxNewPerFrame = 32);
    ~ScaledTextureCache();
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

    // Invalid when no copy is made this frame (over the frame's budget, too big, or the store
    // refused); the caller then draws the original scaled. A new copy's pixels are there once
    // the frame ends.
    TextureId Get(const std::shared_ptr<const Image>& image, const RectF& source, int width,
                  int height, Ticket* ticket = nullptr);
    // Scales the frame's new copies into their textures, then lets go of stale ones.
    void EndFrame();
    // Moves whenever a copy is let go.
    std::uint64_t Generation() const { return generation_; }
    // The copy is drawn this frame, as a Get would have found it.
    void MarkDrawn(const Ticket& ticket) { ticket.entry_->lastUsed = frame_; }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        const Image* image;
        int x, y, sourceWidth, sourceHeight, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const Image> image;
        TextureId texture;
        std::uint64_t lastUsed;
    };
    struct Pending {
        Key key;
        std::shared_ptr<const Image> image;
        RectF source;
    };
    void ScalePending();

    ITextureStore* store_;
    int keepUnusedFrames_;
    int maxNewPerFrame_;
    int madeThisFrame_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    // The first frame the sweep over the copies has anything to find.
    std::uint64_t nextSweep_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Pending> pending_;
};

}  // namespace Platform
