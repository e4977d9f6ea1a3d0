#include "platform/canvas/ScaledTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/async/ParallelFor.h"

namespace Platform {

namespace {

constexpr int kMaxSide = 2048;
constexpr std::uint64_t kSweepGoneEveryFrames = 16;

struct Tap {
    int index;
    float weight;
};

// For each of count output pixels, the source pixels it reads and their weights.
void AxisTaps(float start, float length, int limit, int count, std::vector<Tap>& taps,
              std::vector<std::size_t>& first) {
    taps.clear();
    first.assign(1, 0);
    const float step = length / static_cast<float>(count);
    const int low = std::clamp(static_cast<int>(std::floor(start)), 0, limit - 1);
    const int high = std::clamp(static_cast<int>(std::ceil(start + length)) - 1, low, limit - 1);
    for (int i = 0; i < count; ++i) {
        if (step <= 1.0f) {
            const float centre = start + (static_cast<float>(i) + 0.5f) * step - 0.5f;
            const float floorCentre = std::floor(centre);
            const float fraction = centre - floorCentre;
            const int i0 = static_cast<int>(floorCentre);
            taps.push_back({std::clamp(i0, low, high), 1.0f - fraction});
            taps.push_back({std::clamp(i0 + 1, low, high), fraction});
        } else {
            const float a = start + static_cast<float>(i) * step;
            const float b = a + step;
            for (int j = static_cast<int>(std::floor(a)); j < static_cast<int>(std::ceil(b)); ++j) {
                const float weight =
                    std::min(b, static_cast<float>(j + 1)) - std::max(a, static_cast<float>(j));
                if (weight > 0.0f) taps.push_back({std::clamp(j, low, high), weight / step});
            }
        }
        first.push_back(taps.size());
    }
}

// Four channels in one register; the compiler's vector types need no instruction set beyond
// the baseline.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));
using Byte4 = std::uint8_t __attribute__((vector_size(4)));

// Premultiplied, so transparent pixels bring no colour into the edges: r*a, g*a, b*a, a.
Float4 Premultiplied(const std::uint8_t* pixel) {
    Byte4 bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    Float4 colour = __builtin_convertvector(__builtin_convertvector(bytes, Int4), Float4);
    const float alpha = colour[3];
    colour[3] = 1.0f;
    return colour * alpha;
}

// The part of image within source resampled to out's size: each source row the output reads
// is filtered along x once, however many output rows read it, and those rows along y.
void ScaleImageInto(const Image& image, const RectF& source, Image& out) {
    const int width = out.Width();
    const int height = out.Height();
    if (image.Empty() || width <= 0 || height <= 0 || source.IsEmpty()) return;
    std::vector<Tap> xs, ys;
    std::vector<std::size_t> xFirst, yFirst;
    AxisTaps(source.x, source.width, image.Width(), width, xs, xFirst);
    AxisTaps(source.y, source.height, image.Height(), height, ys, yFirst);
    const auto [left, right] = std::minmax_element(
        xs.begin(), xs.end(), [](const Tap& a, const Tap& b) { return a.index < b.index; });
    const int firstColumn = left->index;
    const std::size_t columns = static_cast<std::size_t>(right->index - firstColumn + 1);
    // The rows one output row reads are a run that only moves down, so a ring as long as the
    // longest run keeps each filtered row until no later output row reads it.
    std::size_t ringRows = 1;
    for (int y = 0; y < height; ++y) {
        int low = ys[yFirst[y]].index, high = low;
        for (std::size_t ty = yFirst[y]; ty < yFirst[y + 1]; ++ty) {
            low = std::min(low, ys[ty].index);
            high = std::max(high, ys[ty].index);
        }
        ringRows = std::max(ringRows, static_cast<std::size_t>(high - low + 1));
    }
    const auto size = static_cast<std::size_t>(width);
    std::vector<Float4> ring(ringRows * size);
    std::vector<int> ringHolds(ringRows, -1);
    // Whether the row is one colour across the columns read: a panel's middle and its straight
    // edges, stretched, are rows of one colour each.
    std::vector<char> ringPlain(ringRows);
    std::vector<Float4> line(columns);
    std::vector<Float4> sum(size);
    const std::uint8_t* from = image.Pixels().data();
    const int pitch = image.Pitch();
    const auto filteredRow = [&](int index) -> const Float4* {
        const std::size_t slot = static_cast<std::size_t>(index) % ringRows;
        Float4* row = ring.data() + slot * size;
        if (ringHolds[slot] == index) return row;
        ringHolds[slot] = index;
        const std::uint8_t* pixels = from + static_cast<std::size_t>(index) * pitch +
                                     static_cast<std::size_t>(firstColumn) * 4;
        bool plain = true;
        for (std::size_t column = 1; column < columns && plain; ++column) {
            plain = std::memcmp(pixels, pixels + column * 4, 4) == 0;
        }
        ringPlain[slot] = plain;
        for (std::size_t column = 0; column < columns; ++column) {
            line[column] = Premultiplied(pixels + column * 4);
        }
        for (std::size_t x = 0; x < size; ++x) {
            Float4 total{};
            for (std::size_t tx = xFirst[x]; tx < xFirst[x + 1]; ++tx) {
                total += line[static_cast<std::size_t>(xs[tx].index - firstColumn)] * xs[tx].weight;
            }
            row[x] = total;
        }
        return row;
    };
    const auto write = [](const Float4& total, std::uint8_t* pixel) {
        const float alpha = total[3];
        if (!(alpha > 0.0f)) return;
        Float4 channels = total / alpha + 0.5f;
        channels[3] = alpha + 0.5f;
        const Float4 low{}, high{255.0f, 255.0f, 255.0f, 255.0f};
        channels = channels < low ? low : channels > high ? high : channels;
        const Byte4 bytes = __builtin_convertvector(__builtin_convertvector(channels, Int4), Byte4);
        std::memcpy(pixel, &bytes, sizeof bytes);
    };
    std::uint8_t* to = out.Pixels().data();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = to + static_cast<std::size_t>(y) * size * 4;
        bool plain = true;
        for (std::size_t ty = yFirst[y]; ty < yFirst[y + 1]; ++ty) {
            filteredRow(ys[ty].index);
            plain = plain && ringPlain[static_cast<std::size_t>(ys[ty].index) % ringRows];
        }
        // Rows of one colour make an output row of one colour: its first pixel, repeated.
        const std::size_t count = plain ? 1 : size;
        std::fill_n(sum.begin(), count, Float4{});
        for (std::size_t ty = yFirst[y]; ty < yFirst[y + 1]; ++ty) {
            const Float4* row = filteredRow(ys[ty].index);
            const float weight = ys[ty].weight;
            for (std::size_t x = 0; x < count; ++x) sum[x] += row[x] * weight;
        }
        for (std::size_t x = 0; x < count; ++x) write(sum[x], pixel + x * 4);
        for (std::size_t x = 1; plain && x < size; ++x) std::memcpy(pixel + x * 4, pixel, 4);
    }
}

}  // namespace

Image ScaleImage(const Image& image, const RectF& source, int width, int height) {
    Image out(width, height);
    ScaleImageInto(image, source, out);
    return out;
}

std::size_t ScaledTextureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.image);
    for (int part : {key.x, key.y, key.sourceWidth, key.sourceHeight, key.width, key.height}) {
        hash = hash * 1099511628211u ^ static_cast<std::size_t>(part);
    }
    return hash;
}

ScaledTextureCache::ScaledTextureCache(ITextureStore& store, int keepUnusedFrames,
                                       int maxNewPerFrame)
    : store_(&store), keepUnusedFrames_(keepUnusedFrames), maxNewPerFrame_(maxNewPerFrame) {}

ScaledTextureCache::~ScaledTextureCache() {
    for (auto& [key, entry] : entries_) store_->DestroyTexture(entry.texture);
}

TextureId ScaledTextureCache::Get(const std::shared_ptr<const Image>& image, const RectF& source,
                                  int width, int height, Ticket* ticket) {
    if (!image || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    const Key key{image.get(),
                  static_cast<int>(std::lround(source.x)),
                  static_cast<int>(std::lround(source.y)),
                  static_cast<int>(std::lround(source.width)),
                  static_cast<int>(std::lround(source.height)),
                  width,
                  height};
    if (auto found = entries_.find(key); found != entries_.end()) {
        // The same address may now hold another picture; comparing owners costs no
        // reference count, unlike locking.
        const std::weak_ptr<const Image>& kept = found->second.image;
        if (!kept.owner_before(image) && !image.owner_before(kept)) {
            found->second.lastUsed = frame_;
            if (ticket != nullptr) ticket->entry_ = &found->second;
            return found->second.texture;
        }
        Erase(found);
    }
    if (!MayMake(key)) return {};
    const TextureId texture = store_->CreateTexture(Image(width, height));
    if (texture.IsValid()) {
        Entry& entry = Add(key, Entry{image, texture, frame_});
        if (ticket != nullptr) ticket->entry_ = &entry;
        pending_.push_back({key, image, source});
    }
    return texture;
}

ScaledTextureCache::Key ScaledTextureCache::PartOf(const Key& key) {
    Key part = key;
    part.width = part.height = 0;
    return part;
}

bool ScaledTextureCache::MayMake(const Key& key) {
    const auto part = parts_.find(PartOf(key));
    if (part == parts_.end() || part->second.firstMade == frame_) return true;
    if (!waitedLastFrame_.contains(key) || madeThisFrame_ >= maxNewPerFrame_) {
        waiting_.insert(key);
        return false;
    }
    ++madeThisFrame_;
    return true;
}

ScaledTextureCache::Entry& ScaledTextureCache::Add(const Key& key, Entry entry) {
    Entry& added = entries_.emplace(key, std::move(entry)).first->second;
    Part& part = parts_[PartOf(key)];
    if (part.copies++ == 0) part.firstMade = frame_;
    nextSweep_ = std::min(nextSweep_, frame_ + static_cast<std::uint64_t>(keepUnusedFrames_) + 1);
    return added;
}

ScaledTextureCache::Entries::iterator ScaledTextureCache::Erase(Entries::iterator entry) {
    store_->DestroyTexture(entry->second.texture);
    ++generation_;
    // The part's oldest copy may be the one going: firstMade stays as early, which only makes
    // its next new size wait.
    const auto part = parts_.find(PartOf(entry->first));
    if (part != parts_.end() && --part->second.copies == 0) parts_.erase(part);
    return entries_.erase(entry);
}

void ScaledTextureCache::ScalePending() {
    // A few at a time, their pixels allocated here: copies waiting for their upload, or left
    // in the workers' heaps, would raise the peak.
    constexpr std::size_t kBatch = 8;
    std::vector<Image> copies;
    for (std::size_t first = 0; first < pending_.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, pending_.size() - first);
        copies.clear();
        for (std::size_t i = 0; i < count; ++i) {
            copies.emplace_back(pending_[first + i].key.width, pending_[first + i].key.height);
        }
        ParallelFor(count, [this, &copies, first](std::size_t i) {
            ScaleImageInto(*pending_[first + i].image, pending_[first + i].source, copies[i]);
        });
        for (std::size_t i = 0; i < count; ++i) {
            const Pending& copy = pending_[first + i];
            const auto found = entries_.find(copy.key);
            // Replaced within the frame by a copy of another picture at the same address.
            if (found == entries_.end() || found->second.image.owner_before(copy.image) ||
                copy.image.owner_before(found->second.image)) {
                continue;
            }
            if (!store_->UpdateTexture(found->second.texture, copies[i])) {
                // Left blank it would draw nothing: made again when next asked for.
                Erase(found);
            }
        }
    }
    pending_.clear();
}

void ScaledTextureCache::EndFrame() {
    ScalePending();
    ++frame_;
    madeThisFrame_ = 0;
    std::swap(waiting_, waitedLastFrame_);
    waiting_.clear();
    // Asking every copy's picture whether it lives costs a miss a copy: the sweep runs when a
    // copy may have gone stale, and every few frames for the pictures gone (a copy of a gone
    // picture is never handed out, so letting it go a little later changes no frame).
    if (frame_ < nextSweep_) return;
    const auto keep = static_cast<std::uint64_t>(keepUnusedFrames_);
    nextSweep_ = frame_ + kSweepGoneEveryFrames;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool stale = frame_ - it->second.lastUsed > keep;
        if (stale || it->second.image.expired()) {
            it = Erase(it);
        } else {
            nextSweep_ = std::min(nextSweep_, it->second.lastUsed + keep + 1);
            ++it;
        }
    }
}

}  // namespace Platform
