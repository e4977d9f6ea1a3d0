#include "platform/render/PixelRows.h"

#include <emmintrin.h>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/types/CpuFeatures.h"

namespace Platform {

namespace {

// Eight pixels a step where the processor has the wide registers; each lane computes what
// the four-pixel loops below do, so the pixels are the same either way.
#define BUNKER_WIDE __attribute__((target("avx2")))

std::atomic<bool> wideOn{true};
// Asked once: the rows are many and short, and the question cost a call each. Before it is
// set (another file's start-up) rows take the four-pixel loops, which give the same pixels.
const bool hasWide = HasAvx2();

bool Wide() {
    return hasWide && wideOn.load(std::memory_order_relaxed);
}

// The lanes of the last count (1..8) pixels of a row.
BUNKER_WIDE __m256i TailLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

BUNKER_WIDE __m256i Blend8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    const __m256i sWithFull = _mm256_or_si256(s, alphaMask);
    const __m256i aLo =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(_mm256_unpacklo_epi8(s, zero), 0xFF), 0xFF);
    const __m256i aHi =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(_mm256_unpackhi_epi8(s, zero), 0xFF), 0xFF);
    const __m256i outLo = _mm256_add_epi16(
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(sWithFull, zero), _mm256_slli_epi16(aLo, 8)),
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(d, zero),
                           _mm256_slli_epi16(_mm256_sub_epi16(full, aLo), 8)));
    const __m256i outHi = _mm256_add_epi16(
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(sWithFull, zero), _mm256_slli_epi16(aHi, 8)),
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(d, zero),
                           _mm256_slli_epi16(_mm256_sub_epi16(full, aHi), 8)));
    __m256i out = _mm256_packus_epi16(outLo, outHi);
    out = _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(alpha, zero));
    return _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(alpha, alphaMask));
}

// Eight source pixels over dest: all opaque are copied, all clear leave dest as it is.
BUNKER_WIDE void BlendStep(__m256i s, std::uint32_t* dest) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest), s);
        return;
    }
    if (_mm256_testz_si256(alpha, alpha)) return;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest), Blend8(s, d));
}

// The whole row, its last pixels through masked loads and stores.
BUNKER_WIDE void BlendRowWide(const std::uint32_t* source, std::uint32_t* dest, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        BlendStep(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), dest + i);
    }
    if (i == count) return;
    const __m256i lanes = TailLanes(count - i);
    const auto* from = reinterpret_cast<const int*>(source + i);
    auto* to = reinterpret_cast<int*>(dest + i);
    const __m256i s = _mm256_maskload_epi32(from, lanes);
    const __m256i d = _mm256_maskload_epi32(to, lanes);
    _mm256_maskstore_epi32(to, lanes, Blend8(s, d));
}

// Eight texels by plain loads: the processor's gather waits far longer for its lanes, and
// the blend's tests wait on them.
BUNKER_WIDE __m256i Gather8(const int* base, const int* at) {
    __m128i lo = _mm_cvtsi32_si128(base[at[0]]);
    __m128i hi = _mm_cvtsi32_si128(base[at[4]]);
    lo = _mm_insert_epi32(lo, base[at[1]], 1);
    hi = _mm_insert_epi32(hi, base[at[5]], 1);
    lo = _mm_insert_epi32(lo, base[at[2]], 2);
    hi = _mm_insert_epi32(hi, base[at[6]], 2);
    lo = _mm_insert_epi32(lo, base[at[3]], 3);
    hi = _mm_insert_epi32(hi, base[at[7]], 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// The texels gathered straight into the registers: no copy of the row is written and read
// back.
BUNKER_WIDE void BlendGatheredWide(const std::uint32_t* texels, const int* columns,
                                   std::uint32_t* dest, int count) {
    const auto* base = reinterpret_cast<const int*>(texels);
    int i = 0;
    for (; i + 8 <= count; i += 8) BlendStep(Gather8(base, columns + i), dest + i);
    if (i == count) return;
    const __m256i lanes = TailLanes(count - i);
    const __m256i at = _mm256_maskload_epi32(columns + i, lanes);
    const __m256i s = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, at, lanes, 4);
    auto* to = reinterpret_cast<int*>(dest + i);
    const __m256i d = _mm256_maskload_epi32(to, lanes);
    _mm256_maskstore_epi32(to, lanes, Blend8(s, d));
}

BUNKER_WIDE __m256i Divide255Wide(__m256i x) {
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)),
                             8);
}

BUNKER_WIDE __m256i OverWide(__m256i tinted, __m256i dest) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaLanes =
        _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m256i factor =
        _mm256_or_si256(_mm256_andnot_si256(alphaLanes, alpha), _mm256_and_si256(alphaLanes, full));
    return _mm256_add_epi16(Divide255Wide(_mm256_mullo_epi16(tinted, factor)),
                            Divide255Wide(_mm256_mullo_epi16(_mm256_sub_epi16(full, alpha), dest)));
}

BUNKER_WIDE __m256i Tint8(__m256i s, __m256i d, __m256i factor, bool blend) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = Divide255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), factor));
    __m256i hi = Divide255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), factor));
    if (blend) {
        lo = OverWide(lo, _mm256_unpacklo_epi8(d, zero));
        hi = OverWide(hi, _mm256_unpackhi_epi8(d, zero));
    }
    return _mm256_packus_epi16(lo, hi);
}

// The whole row, its last pixels through masked loads and stores.
BUNKER_WIDE void TintRowWide(const std::uint32_t* source, std::uint32_t* dest, int count,
                             std::uint32_t tint, bool blend) {
    const __m256i factor =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), _mm256_setzero_si256());
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i d = blend ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i))
                                : _mm256_setzero_si256();
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), Tint8(s, d, factor, blend));
    }
    if (i == count) return;
    const __m256i lanes = TailLanes(count - i);
    const auto* from = reinterpret_cast<const int*>(source + i);
    auto* to = reinterpret_cast<int*>(dest + i);
    const __m256i s = _mm256_maskload_epi32(from, lanes);
    const __m256i d = blend ? _mm256_maskload_epi32(to, lanes) : _mm256_setzero_si256();
    _mm256_maskstore_epi32(to, lanes, Tint8(s, d, factor, blend));
}

BUNKER_WIDE void FillRowWide(std::uint32_t* dest, int count, std::uint32_t value) {
    const __m256i pixels = _mm256_set1_epi32(static_cast<int>(value));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), pixels);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i + 8), pixels);
    }
    if (i + 8 <= count) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), pixels);
        i += 8;
    }
    if (i < count)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dest + i), TailLanes(count - i), pixels);
}

// Each lane as BlendFillRow's four-pixel loop computes it.
BUNKER_WIDE __m256i FillOver8(__m256i d, __m256i factor, __m256i add) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), factor);
    const __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), factor);
    return _mm256_packus_epi16(_mm256_add_epi16(Divide255Wide(lo), add),
                               _mm256_add_epi16(Divide255Wide(hi), add));
}

BUNKER_WIDE void BlendFillRowWide(std::uint32_t* dest, int count, std::uint32_t inverse,
                                  std::uint32_t addPixel) {
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(inverse));
    const __m256i add =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(addPixel)), _mm256_setzero_si256());
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(dest + i);
        _mm256_storeu_si256(at, FillOver8(_mm256_loadu_si256(at), factor, add));
    }
    if (i == count) return;
    const __m256i lanes = TailLanes(count - i);
    auto* to = reinterpret_cast<int*>(dest + i);
    _mm256_maskstore_epi32(to, lanes, FillOver8(_mm256_maskload_epi32(to, lanes), factor, add));
}

#undef BUNKER_WIDE

}  // namespace

// Four pixels a step in 16-bit lanes: mulhi by a << 8 is the multiply and the shift in one.
void BlendRow(const std::uint32_t* source, std::uint32_t* dest, int count) {
    if (Wide()) {
        if (count > 0) BlendRowWide(source, dest, count);
        return;
    }
    int i = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i full = _mm_set1_epi16(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        // Source alpha counts as 255 in the alpha channel.
        const __m128i sWithFull = _mm_or_si128(s, alphaMask);
        // Each pixel's alpha in all four of its lanes.
        const __m128i aLo =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpacklo_epi8(s, zero), 0xFF), 0xFF);
        const __m128i aHi =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpackhi_epi8(s, zero), 0xFF), 0xFF);
        const __m128i sLo = _mm_unpacklo_epi8(sWithFull, zero);
        const __m128i sHi = _mm_unpackhi_epi8(sWithFull, zero);
        const __m128i dLo = _mm_unpacklo_epi8(d, zero);
        const __m128i dHi = _mm_unpackhi_epi8(d, zero);
        const __m128i outLo =
            _mm_add_epi16(_mm_mulhi_epu16(sLo, _mm_slli_epi16(aLo, 8)),
                          _mm_mulhi_epu16(dLo, _mm_slli_epi16(_mm_sub_epi16(full, aLo), 8)));
        const __m128i outHi =
            _mm_add_epi16(_mm_mulhi_epu16(sHi, _mm_slli_epi16(aHi, 8)),
                          _mm_mulhi_epu16(dHi, _mm_slli_epi16(_mm_sub_epi16(full, aHi), 8)));
        __m128i out = _mm_packus_epi16(outLo, outHi);
        // Transparent source pixels leave the destination as it was.
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
        const __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask);
        out = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), out);
    }
    for (; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t a = s >> 24;
        if (a == 0) continue;
        if (a == 255) {
            dest[i] = s;
            continue;
        }
        const std::uint32_t d = dest[i];
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t sc = shift == 24 ? 255u : (s >> shift) & 255u;
            const std::uint32_t dc = (d >> shift) & 255u;
            out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
        }
        dest[i] = out;
    }
}

void BlendGatheredRow(const std::uint32_t* texels, const int* columns, std::uint32_t* dest,
                      int count) {
    if (Wide()) {
        if (count > 0) BlendGatheredWide(texels, columns, dest, count);
        return;
    }
    constexpr int kChunk = 64;
    std::uint32_t source[kChunk];
    for (int done = 0; done < count; done += kChunk) {
        const int n = count - done < kChunk ? count - done : kChunk;
        for (int i = 0; i < n; ++i) source[i] = texels[columns[done + i]];
        BlendRow(source, dest + done, n);
    }
}

void FillRow(std::uint32_t* dest, int count, std::uint32_t value) {
    if (Wide()) {
        if (count > 0) FillRowWide(dest, count, value);
        return;
    }
    std::fill(dest, dest + std::max(count, 0), value);
}

// Four pixels a step; x / 255 is (x + 1 + (x >> 8)) >> 8 for every product here.
void BlendFillRow(std::uint32_t* dest, int count, Color color) {
    const std::uint32_t a = color.a;
    const std::uint32_t inverse = 255 - a;
    const std::uint8_t add[4] = {
        static_cast<std::uint8_t>(color.r * a / 255), static_cast<std::uint8_t>(color.g * a / 255),
        static_cast<std::uint8_t>(color.b * a / 255), static_cast<std::uint8_t>(a)};
    std::uint32_t addPixel = 0;
    std::memcpy(&addPixel, add, sizeof addPixel);
    if (Wide()) {
        if (count > 0) BlendFillRowWide(dest, count, inverse, addPixel);
        return;
    }
    int i = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i addWide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(addPixel)), zero);
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), factor);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), factor);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        const __m128i out =
            _mm_packus_epi16(_mm_add_epi16(lo, addWide), _mm_add_epi16(hi, addWide));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), out);
    }
    for (; i < count; ++i) {
        std::uint8_t channels[4];
        std::memcpy(channels, dest + i, sizeof channels);
        for (int c = 0; c < 4; ++c) {
            channels[c] = static_cast<std::uint8_t>(channels[c] * inverse / 255 + add[c]);
        }
        std::memcpy(dest + i, channels, sizeof channels);
    }
}

namespace {

// Div255 in each 16-bit lane: every sum fits.
__m128i Divide255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// TintRow's blend of two tinted pixels over two destination ones, in 16-bit lanes: the
// colour times its alpha (alpha itself times 255, which leaves it), plus the destination
// times 255 - alpha.
__m128i Over(__m128i tinted, __m128i dest) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m128i factor =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
    return _mm_add_epi16(Divide255(_mm_mullo_epi16(tinted, factor)),
                         Divide255(_mm_mullo_epi16(_mm_sub_epi16(full, alpha), dest)));
}

}  // namespace

// Four pixels a step; a colour at alpha 255 premultiplies to itself, so no lane needs the
// scalar loop's test.
void TintRow(const std::uint32_t* source, std::uint32_t* dest, int count, Color tint, bool blend) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(PixelOf(tint))), zero);
    if (Wide()) {
        if (count > 0) TintRowWide(source, dest, count, PixelOf(tint), blend);
        return;
    }
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i lo = Divide255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), factor));
        __m128i hi = Divide255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), factor));
        if (blend) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
            lo = Over(lo, _mm_unpacklo_epi8(d, zero));
            hi = Over(hi, _mm_unpackhi_epi8(d, zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < count; ++i) {
        std::uint8_t s[4];
        std::memcpy(s, source + i, sizeof s);
        const std::uint32_t a = Div255(s[3] * std::uint32_t(tint.a));
        std::uint32_t c[3] = {Div255(s[0] * std::uint32_t(tint.r)),
                              Div255(s[1] * std::uint32_t(tint.g)),
                              Div255(s[2] * std::uint32_t(tint.b))};
        std::uint8_t out[4];
        if (!blend) {
            out[0] = static_cast<std::uint8_t>(c[0]);
            out[1] = static_cast<std::uint8_t>(c[1]);
            out[2] = static_cast<std::uint8_t>(c[2]);
            out[3] = static_cast<std::uint8_t>(a);
        } else {
            std::memcpy(out, dest + i, sizeof out);
            const std::uint32_t inverse = 255 - a;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t premultiplied = a < 255 ? Div255(c[k] * a) : c[k];
                out[k] = static_cast<std::uint8_t>(premultiplied + Div255(inverse * out[k]));
            }
            out[3] = static_cast<std::uint8_t>(a + Div255(inverse * out[3]));
        }
        std::memcpy(dest + i, out, sizeof out);
    }
}

void UseWideRows(bool on) {
    wideOn.store(on, std::memory_order_relaxed);
}

}  // namespace Platform
