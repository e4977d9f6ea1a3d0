#include "platform/canvas/ScaledTextureCache.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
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

// Four channels in one register (SSE2, the baseline); __m128 itself carries attributes that
// containers drop.
using Float4 = float __attribute__((vector_size(16)));

// Premultiplied, so transparent pixels bring no colour into the edges: r*a, g*a, b*a, a.
Float4 Premultiplied(const std::uint8_t* pixel) {
    std::int32_t bytes = 0;
    std::memcpy(&bytes, pixel, sizeof bytes);
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero);
    const Float4 colour = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
    const Float4 alpha = _mm_shuffle_ps(colour, colour, _MM_SHUFFLE(3, 3, 3, 3));
    // r, g, b and 1, times alpha.
    const Float4 one = _mm_set_ps(1.0f, 0.0f, 0.0f, 0.0f);
    const Float4 colourMask = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    return _mm_mul_ps(_mm_or_ps(_mm_and_ps(colour, colourMask), one), alpha);
}

// The filtered sum back to straight colour, rounded; a transparent sum leaves the pixel be.
void Store(Float4 total, std::uint8_t* pixel) {
    const float alpha = _mm_cvtss_f32(_mm_shuffle_ps(total, total, _MM_SHUFFLE(3, 3, 3, 3)));
    if (!(alpha > 0.0f)) return;
    const Float4 half = _mm_set1_ps(0.5f);
    Float4 channels = _mm_add_ps(_mm_div_ps(total, _mm_set1_ps(alpha)), half);
    // Alpha itself in the last lane.
    const Float4 lastLane = _mm_castsi128_ps(_mm_set_epi32(-1, 0, 0, 0));
    channels = _mm_or_ps(_mm_andnot_ps(lastLane, channels),
                         _mm_and_ps(lastLane, _mm_add_ps(_mm_set1_ps(alpha), half)));
    // Truncated, then saturated to 0..255 by the packs.
    const __m128i whole = _mm_cvttps_epi32(_mm_max_ps(channels, _mm_setzero_ps()));
    const __m128i words = _mm_packs_epi32(whole, whole);
    const std::int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(pixel, &bytes, sizeof bytes);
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
            Float4 total = _mm_setzero_ps();
            for (std::size_t tx = xFirst[x]; tx < xFirst[x + 1]; ++tx) {
                const Float4 texel = line[static_cast<std::size_t>(xs[tx].index - firstColumn)];
                total = _mm_add_ps(total, _mm_mul_ps(texel, _mm_set1_ps(xs[tx].weight)));
            }
            row[x] = total;
        }
        return row;
    };
    // The rows an output row reads: distinct rows of one run sit in distinct slots of the ring.
    std::vector<const Float4*> rows;
    std::vector<Float4> weights;
    std::uint8_t* to = out.Pixels().data();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = to + static_cast<std::size_t>(y) * size * 4;
        rows.clear();
        weights.clear();
        bool plain = true;
        for (std::size_t ty = yFirst[y]; ty < yFirst[y + 1]; ++ty) {
            rows.push_back(filteredRow(ys[ty].index));
            weights.push_back(_mm_set1_ps(ys[ty].weight));
            plain = plain && ringPlain[static_cast<std::size_t>(ys[ty].index) % ringRows];
        }
        // Rows of one colour make an output row of one colour: its first pixel, repeated.
        const std::size_t count = plain ? 1 : size;
        if (rows.size() == 2) {
            for (std::size_t x = 0; x < count; ++x) {
                Store(_mm_add_ps(_mm_mul_ps(rows[0][x], weights[0]),
                                 _mm_mul_ps(rows[1][x], weights[1])),
                      pixel + x * 4);
            }
        } else {
            for (std::size_t x = 0; x < count; ++x) {
                Float4 total = _mm_setzero_ps();
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    total = _mm_add_ps(total, _mm_mul_ps(rows[k][x], weights[k]));
                }
                Store(total, pixel + x * 4);
            }
        }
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
                                       int maxNewPerFrame, int remakeMaxPixels)
    : store_(&store),
      keepUnusedFrames_(keepUnusedFrames),
      maxNewPerFrame_(maxNewPerFrame),
      remakeMaxPixels_(remakeMaxPixels) {}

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
    bool remade = false;
    if (!MayMake(key, remade)) return {};
    const TextureId texture = store_->ReserveTexture(width, height);
    if (texture.IsValid()) {
        Entry& entry = Add(key, Entry{image, texture, frame_, remade});
        if (remade) remakes_.push_back(key);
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

bool ScaledTextureCache::MayMake(const Key& key, bool& remade) {
    const auto part = parts_.find(PartOf(key));
    if (part == parts_.end() || part->second.firstMade == frame_) return true;
    remade = static_cast<std::int64_t>(key.width) * key.height <= remakeMaxPixels_;
    if ((!remade && !waitedLastFrame_.contains(key)) || madeThisFrame_ >= maxNewPerFrame_) {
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
    // in the workers' heaps, would raise the peak. Eight, or more while they stay small: each
    // batch wakes the workers and waits for them, which took longer than scaling a screen's
    // many small pieces of panels.
    constexpr std::size_t kBatch = 8;
    constexpr std::int64_t kBatchPixels = 65536;
    std::vector<std::shared_ptr<Image>> copies;
    for (std::size_t first = 0, count = 0; first < pending_.size(); first += count) {
        std::int64_t pixels = 0;
        for (count = 0; first + count < pending_.size(); ++count) {
            const Key& key = pending_[first + count].key;
            const std::int64_t size = static_cast<std::int64_t>(key.width) * key.height;
            if (count >= kBatch && pixels + size > kBatchPixels) break;
            pixels += size;
        }
        copies.clear();
        for (std::size_t i = 0; i < count; ++i) {
            copies.push_back(std::make_shared<Image>(pending_[first + i].key.width,
                                                     pending_[first + i].key.height));
        }
        ParallelFor(count, [this, &copies, first](std::size_t i) {
            ScaleImageInto(*pending_[first + i].image, pending_[first + i].source, *copies[i]);
        });
        for (std::size_t i = 0; i < count; ++i) {
            const Pending& copy = pending_[first + i];
            const auto found = entries_.find(copy.key);
            // Replaced within the frame by a copy of another picture at the same address.
            if (found == entries_.end() || found->second.image.owner_before(copy.image) ||
                copy.image.owner_before(found->second.image)) {
                continue;
            }
            if (!store_->UpdateTextureTaking(found->second.texture, std::move(copies[i]))) {
                // Left blank it would draw nothing: made again when next asked for.
                Erase(found);
            }
        }
    }
    pending_.clear();
}

void ScaledTextureCache::LetGoOfUndrawnRemakes() {
    std::erase_if(remakes_, [this](const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end() || !found->second.remade) return true;
        if (found->second.lastUsed == frame_) return false;
        Erase(found);
        return true;
    });
}

void ScaledTextureCache::EndFrame() {
    ScalePending();
    LetGoOfUndrawnRemakes();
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
