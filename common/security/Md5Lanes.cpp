#include "common/security/Md5Lanes.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/types/CpuFeatures.h"

namespace ZazeZode::Common {

namespace {

#define BUNKER_WIDE __attribute__((target("avx2")))

constexpr std::size_t Lanes = 8;
constexpr std::size_t BlockSize = 64;
constexpr std::uint32_t Start[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::atomic<bool> lanesOn{true};

bool Wide() {
    return Platform::HasAvx2() && lanesOn.load(std::memory_order_relaxed);
}

// The constants are the integer parts of |sin(i + 1)| * 2^32, which doubles give exactly.
const std::array<std::uint32_t, 64>& Constants() {
    static const std::array<std::uint32_t, 64> table = [] {
        std::array<std::uint32_t, 64> k{};
        for (std::size_t i = 0; i < k.size(); ++i) {
            k[i] = static_cast<std::uint32_t>(
                std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
        }
        return k;
    }();
    return table;
}

constexpr std::size_t WordOf(std::size_t step) {
    switch (step / 16) {
        case 0:
            return step;
        case 1:
            return (5 * step + 1) % 16;
        case 2:
            return (3 * step + 5) % 16;
        default:
            return (7 * step) % 16;
    }
}

// The message's 64-byte blocks one after another, its padding and bit length included;
// a block lying whole in one piece is read where it lies.
class PaddedBlocks {
public:
    PaddedBlocks() = default;
    explicit PaddedBlocks(const Md5Message& message) : pieces_(message.Pieces) {
        std::uint64_t length = 0;
        for (std::string_view piece : pieces_) length += piece.size();
        bits_ = length * 8;
        left_ = static_cast<std::size_t>((length + 1 + 8 + BlockSize - 1) / BlockSize);
    }

    std::size_t Left() const { return left_; }

    const std::uint8_t* Next(std::uint8_t* scratch) {
        assert(left_ > 0);
        --left_;
        SkipEmpty();
        if (piece_ < pieces_.size() && pieces_[piece_].size() - offset_ >= BlockSize) {
            const auto* block =
                reinterpret_cast<const std::uint8_t*>(pieces_[piece_].data()) + offset_;
            offset_ += BlockSize;
            return block;
        }
        std::size_t filled = 0;
        while (filled < BlockSize && piece_ < pieces_.size()) {
            const std::size_t take = std::min(BlockSize - filled, pieces_[piece_].size() - offset_);
            std::memcpy(scratch + filled, pieces_[piece_].data() + offset_, take);
            filled += take;
            offset_ += take;
            SkipEmpty();
        }
        if (filled < BlockSize) {
            if (!ended_) {
                scratch[filled++] = 0x80;
                ended_ = true;
            }
            std::memset(scratch + filled, 0, BlockSize - filled);
            if (left_ == 0) {
                for (int i = 0; i < 8; ++i)
                    scratch[56 + i] = static_cast<std::uint8_t>(bits_ >> (8 * i));
            }
        }
        return scratch;
    }

private:
    void SkipEmpty() {
        while (piece_ < pieces_.size() && offset_ == pieces_[piece_].size()) {
            ++piece_;
            offset_ = 0;
        }
    }

    std::array<std::string_view, 3> pieces_;
    std::size_t piece_ = 0;
    std::size_t offset_ = 0;
    std::uint64_t bits_ = 0;
    std::size_t left_ = 0;
    bool ended_ = false;
};

std::uint32_t Load32(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);  // little-endian, as MD5 reads its words
    return word;
}

std::uint32_t RotateLeft(std::uint32_t x, int s) {
    return (x << s) | (x >> (32 - s));
}

void Compress(std::uint32_t state[4], const std::uint8_t* block) {
    const auto& k = Constants();
    std::uint32_t m[16];
    for (std::size_t j = 0; j < 16; ++j) m[j] = Load32(block + 4 * j);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::size_t i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        switch (i / 16) {
            case 0:
                f = d ^ (b & (c ^ d));
                break;
            case 1:
                f = c ^ (d & (b ^ c));
                break;
            case 2:
                f = b ^ c ^ d;
                break;
            default:
                f = c ^ (b | ~d);
                break;
        }
        const std::uint32_t rotated =
            RotateLeft(a + f + k[i] + m[WordOf(i)], Shifts[i / 16][i % 4]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

Md5Digest DigestOf(const std::uint32_t state[4]) {
    Md5Digest digest{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t b = 0; b < 4; ++b) {
            digest[4 * i + b] = static_cast<std::uint8_t>(state[i] >> (8 * b));
        }
    }
    return digest;
}

void DigestRest(PaddedBlocks& blocks, std::uint32_t state[4], Md5Digest& digest) {
    std::uint8_t scratch[BlockSize];
    while (blocks.Left() > 0) Compress(state, blocks.Next(scratch));
    digest = DigestOf(state);
}

// Lanes' state is kept as state[word][lane].
using LaneState = std::uint32_t[4][Lanes];

// Words 0-7 (or 8-15) of the eight lanes' blocks, one register a word.
BUNKER_WIDE void Transpose(const std::uint8_t* const blocks[Lanes], std::size_t half,
                           __m256i out[8]) {
    __m256i r[8];
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        r[lane] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blocks[lane] + 32 * half));
    }
    __m256i t[8], u[8];
    for (std::size_t i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_epi32(r[i], r[i + 1]);
        t[i + 1] = _mm256_unpackhi_epi32(r[i], r[i + 1]);
    }
    for (std::size_t i = 0; i < 8; i += 4) {
        u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
        u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
        u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
        u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
        out[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
    }
}

template <std::size_t I>
BUNKER_WIDE inline void WideStep(__m256i v[4], const __m256i m[16], const std::uint32_t* k) {
    constexpr std::size_t A = (4 - I % 4) % 4, B = (5 - I % 4) % 4, C = (6 - I % 4) % 4,
                          D = (7 - I % 4) % 4;
    constexpr int S = Shifts[I / 16][I % 4];
    __m256i f;
    if constexpr (I < 16) {
        f = _mm256_xor_si256(v[D], _mm256_and_si256(v[B], _mm256_xor_si256(v[C], v[D])));
    } else if constexpr (I < 32) {
        f = _mm256_xor_si256(v[C], _mm256_and_si256(v[D], _mm256_xor_si256(v[B], v[C])));
    } else if constexpr (I < 48) {
        f = _mm256_xor_si256(_mm256_xor_si256(v[B], v[C]), v[D]);
    } else {
        f = _mm256_xor_si256(v[C],
                             _mm256_or_si256(v[B], _mm256_xor_si256(v[D], _mm256_set1_epi32(-1))));
    }
    const __m256i sum =
        _mm256_add_epi32(_mm256_add_epi32(v[A], f),
                         _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(k[I])), m[WordOf(I)]));
    const __m256i rotated =
        _mm256_or_si256(_mm256_slli_epi32(sum, S), _mm256_srli_epi32(sum, 32 - S));
    v[A] = _mm256_add_epi32(v[B], rotated);
}

template <std::size_t... I>
BUNKER_WIDE inline void WideSteps(__m256i v[4], const __m256i m[16], const std::uint32_t* k,
                                  std::index_sequence<I...>) {
    (WideStep<I>(v, m, k), ...);
}

// Each step waits on the one before it; a second set's step, taken in turn, fills that wait.
template <std::size_t... I>
BUNKER_WIDE inline void WideStepsOfTwo(__m256i v[2][4], const __m256i m[2][16],
                                       const std::uint32_t* k, std::index_sequence<I...>) {
    ((WideStep<I>(v[0], m[0], k), WideStep<I>(v[1], m[1], k)), ...);
}

BUNKER_WIDE void LoadLanes(const LaneState state, __m256i v[4]) {
    for (std::size_t i = 0; i < 4; ++i) {
        v[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[i]));
    }
}

BUNKER_WIDE void AddToLanes(LaneState state, const __m256i v[4]) {
    for (std::size_t i = 0; i < 4; ++i) {
        __m256i* word = reinterpret_cast<__m256i*>(state[i]);
        _mm256_storeu_si256(word, _mm256_add_epi32(_mm256_loadu_si256(word), v[i]));
    }
}

BUNKER_WIDE void CompressLanes(LaneState state, const std::uint8_t* const blocks[Lanes]) {
    __m256i m[16];
    Transpose(blocks, 0, m);
    Transpose(blocks, 1, m + 8);
    __m256i v[4];
    LoadLanes(state, v);
    WideSteps(v, m, Constants().data(), std::make_index_sequence<64>());
    AddToLanes(state, v);
}

// Two sets of eight lanes, each as CompressLanes.
BUNKER_WIDE void CompressTwoSets(LaneState states[2], const std::uint8_t* const blocks[2][Lanes]) {
    __m256i m[2][16];
    __m256i v[2][4];
    for (std::size_t set = 0; set < 2; ++set) {
        Transpose(blocks[set], 0, m[set]);
        Transpose(blocks[set], 1, m[set] + 8);
        LoadLanes(states[set], v[set]);
    }
    WideStepsOfTwo(v, m, Constants().data(), std::make_index_sequence<64>());
    for (std::size_t set = 0; set < 2; ++set) AddToLanes(states[set], v[set]);
}

constexpr std::size_t Sets = 2;
constexpr std::size_t GroupSize = Sets * Lanes;

// Up to sixteen messages through two sets of lanes while two or more have blocks left; the
// last one alone finishes on its own, as a lane costs what a whole register does.
void DigestGroup(std::span<const Md5Message> messages, std::span<Md5Digest> digests) {
    const std::size_t count = messages.size();
    std::array<PaddedBlocks, GroupSize> blocks;
    alignas(32) LaneState states[Sets];
    for (std::size_t at = 0; at < GroupSize; ++at) {
        if (at < count) blocks[at] = PaddedBlocks(messages[at]);
        for (std::size_t w = 0; w < 4; ++w) states[at / Lanes][w][at % Lanes] = Start[w];
    }
    alignas(32) std::uint8_t scratch[GroupSize][BlockSize];
    static constexpr std::uint8_t Idle[BlockSize] = {};
    std::array<bool, GroupSize> done{};
    while (true) {
        std::size_t active[Sets] = {};
        for (std::size_t at = 0; at < count; ++at) {
            active[at / Lanes] += blocks[at].Left() > 0 ? 1 : 0;
        }
        if (active[0] + active[1] < 2) break;
        const std::uint8_t* next[Sets][Lanes];
        for (std::size_t at = 0; at < GroupSize; ++at) {
            next[at / Lanes][at % Lanes] =
                at < count && blocks[at].Left() > 0 ? blocks[at].Next(scratch[at]) : Idle;
        }
        if (active[0] > 0 && active[1] > 0) {
            CompressTwoSets(states, next);
        } else {
            const std::size_t set = active[0] > 0 ? 0 : 1;
            CompressLanes(states[set], next[set]);
        }
        for (std::size_t at = 0; at < count; ++at) {
            if (done[at] || blocks[at].Left() > 0) continue;
            const LaneState& state = states[at / Lanes];
            const std::size_t lane = at % Lanes;
            const std::uint32_t words[4] = {state[0][lane], state[1][lane], state[2][lane],
                                            state[3][lane]};
            digests[at] = DigestOf(words);
            done[at] = true;
        }
    }
    for (std::size_t at = 0; at < count; ++at) {
        if (done[at]) continue;
        const LaneState& state = states[at / Lanes];
        const std::size_t lane = at % Lanes;
        std::uint32_t words[4] = {state[0][lane], state[1][lane], state[2][lane], state[3][lane]};
        DigestRest(blocks[at], words, digests[at]);
    }
}

}  // namespace

void Md5Many(std::span<const Md5Message> messages, std::span<Md5Digest> digests) {
    assert(messages.size() == digests.size());
    if (Wide() && messages.size() > 1) {
        for (std::size_t first = 0; first < messages.size(); first += GroupSize) {
            const std::size_t count = std::min(GroupSize, messages.size() - first);
            DigestGroup(messages.subspan(first, count), digests.subspan(first, count));
        }
        return;
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
        PaddedBlocks blocks(messages[i]);
        std::uint32_t state[4] = {Start[0], Start[1], Start[2], Start[3]};
        DigestRest(blocks, state, digests[i]);
    }
}

void UseMd5Lanes(bool on) {
    lanesOn.store(on, std::memory_order_relaxed);
}

}  // namespace ZazeZode::Common
