#pragma once
// Copies of picture parts scaled on the CPU to the exact pixel size they are drawn at, so a
// quad drawn at another size than its source is copied pixel for pixel. SDL's software
// renderer (headless runs and screenshots) blends scaled copies several times slower than
// unscaled ones; GPU renderers gain nothing, so the canvas renderer uses this only when told.
// Copies are filtered (bilinear up, area-averaged down, on premultiplied colour) and let go
// when their picture is gone or they were not drawn for a while. A part of a picture first
// drawn this frame has its copies made at once, so a screen's first frame is drawn from copies;
// a part drawn before at another size gets a new copy only once that size held from the last
// frame, a few a frame, so that a large size tween is not rescaled every frame. A small copy
// (a bar filling) is cheaper made again than scaled by SDL: it is made at once, and let go the
// first frame it is not drawn, so that a part growing every frame keeps one copy.
// A frame's new copies are handed out blank and all scaled side by side on the workers when the
// frame ends, before it is drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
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

    // Copies of at most remakeMaxPixels pixels are made at any new size at once.
    explicit ScaledTextureCache(ITextureStore& store, int keepUnusedFrames = 120,
                                int maxNewPerFrame = 32, int remakeMaxPixels = 16384);
    ~ScaledTextureCache();
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

    // Invalid when no copy is made this frame (a new size not held yet, over the frame's
    // budget, too big, or the store refused); the caller then draws the original scaled. A new
    // copy's pixels are there once the frame ends.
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
    // The copies of one part of a picture, at whatever sizes.
    struct Part {
        int copies = 0;
        // When the oldest of them was made, or an earlier frame.
        std::uint64_t firstMade = 0;
    };
    struct Entry {
        std::weak_ptr<const Image> image;
        TextureId texture;
        std::uint64_t lastUsed;
        // Made at a size not held, without waiting: let go once a frame does not draw it.
        bool remade = false;
    };
    struct Pending {
        Key key;
        std::shared_ptr<const Image> image;
        RectF source;
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;
    static Key PartOf(const Key& key);
    // Whether a copy for key may be made this frame; remade tells whether without waiting for
    // a size drawn before to hold.
    bool MayMake(const Key& key, bool& remade);
    Entry& Add(const Key& key, Entry entry);
    Entries::iterator Erase(Entries::iterator entry);
    void ScalePending();
    void LetGoOfUndrawnRemakes();

    ITextureStore* store_;
    int keepUnusedFrames_;
    int maxNewPerFrame_;
    std::int64_t remakeMaxPixels_;
    int madeThisFrame_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    // The first frame the sweep over the copies has anything to find.
    std::uint64_t nextSweep_ = 0;
    Entries entries_;
    // By their part: the key with no size.
    std::unordered_map<Key, Part, KeyHash> parts_;
    // Sizes asked for and not made, this frame and the last.
    std::unordered_set<Key, KeyHash> waiting_, waitedLastFrame_;
    std::vector<Pending> pending_;
    // The copies made without waiting that are still kept.
    std::vector<Key> remakes_;
};

}  // namespace Platform
