#include "platform/render/ArtCache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// The file: this magic, then little-endian words (width, height, border left, bottom, right,
// top and pivot x, y as floats, checksum low and high), then the RGBA rows.
constexpr char kMagic[8] = {'B', 'K', 'A', 'R', 'T', '1', '\n', '\0'};
constexpr std::size_t kWords = 10;
constexpr std::size_t kHeader = sizeof(kMagic) + kWords * 4;

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Enough to find a torn or zero-filled file; not a guard against tampering.
std::uint64_t Checksum(const std::vector<std::uint8_t>& pixels) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ULL;
    std::size_t i = 0;
    for (; i + 8 <= pixels.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, pixels.data() + i, 8);
        sum = (sum ^ word) * 0x100000001b3ULL + (sum >> 29);
    }
    for (; i < pixels.size(); ++i) sum = (sum ^ pixels[i]) * 0x100000001b3ULL;
    return sum;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

std::uint32_t GetWord(const std::uint8_t* in) {
    return std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16 |
           std::uint32_t{in[3]} << 24;
}

std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

float BitsFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

}  // namespace

std::uint64_t ArtCache::KeyOf(std::string_view descriptor, const ArtFonts& fonts) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = Fnv1a(hash, fmt::format("v{}|", kDrawingVersion));
    hash = Fnv1a(hash, fonts.Identity());
    return Fnv1a(hash, descriptor);
}

std::filesystem::path ArtCache::PathOf(std::uint64_t key) const {
    return folder_ / fmt::format("{:016x}.art", key);
}

std::optional<ArtCache::Entry> ArtCache::Find(std::uint64_t key) const {
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::uint8_t header[kHeader];
    if (!in.read(reinterpret_cast<char*>(header), kHeader) ||
        std::memcmp(header, kMagic, sizeof(kMagic)) != 0) {
        return std::nullopt;
    }
    const std::uint8_t* words = header + sizeof(kMagic);
    const std::uint32_t width = GetWord(words), height = GetWord(words + 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return std::nullopt;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (!in.read(reinterpret_cast<char*>(pixels.data()),
                 static_cast<std::streamsize>(pixels.size())) ||
        in.peek() != std::ifstream::traits_type::eof()) {
        return std::nullopt;
    }
    const std::uint64_t checksum =
        std::uint64_t{GetWord(words + 32)} | std::uint64_t{GetWord(words + 36)} << 32;
    if (Checksum(pixels) != checksum) return std::nullopt;
    Entry entry;
    entry.border = SpriteBorder{BitsFloat(GetWord(words + 8)), BitsFloat(GetWord(words + 12)),
                                BitsFloat(GetWord(words + 16)), BitsFloat(GetWord(words + 20))};
    entry.pivotX = BitsFloat(GetWord(words + 24));
    entry.pivotY = BitsFloat(GetWord(words + 28));
    entry.image = Image(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
    return entry;
}

void ArtCache::Store(std::uint64_t key, const Entry& entry) {
    if (failed_ || entry.image.Empty()) return;
    const Image& image = entry.image;
    std::vector<std::uint8_t> bytes(kMagic, kMagic + sizeof(kMagic));
    bytes.reserve(kHeader + image.Pixels().size());
    PutWord(bytes, static_cast<std::uint32_t>(image.Width()));
    PutWord(bytes, static_cast<std::uint32_t>(image.Height()));
    for (const float value : {entry.border.left, entry.border.bottom, entry.border.right,
                              entry.border.top, entry.pivotX, entry.pivotY}) {
        PutWord(bytes, FloatBits(value));
    }
    const std::uint64_t checksum = Checksum(image.Pixels());
    PutWord(bytes, static_cast<std::uint32_t>(checksum));
    PutWord(bytes, static_cast<std::uint32_t>(checksum >> 32));
    bytes.insert(bytes.end(), image.Pixels().begin(), image.Pixels().end());

    // A cache needs no flush to disk: a file torn by a crash fails its checksum.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = PathOf(key);
    // Per thread too: art painted side by side on the workers may store the same key twice.
    const std::filesystem::path temporary =
        folder_ / fmt::format(".{:016x}.tmp-{}-{:x}", key, static_cast<long>(::getpid()),
                              std::hash<std::thread::id>()(std::this_thread::get_id()));
    bool ok = !error;
    if (ok) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        ok = out.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()))
                 .flush()
                 .good();
    }
    if (ok) std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        if (!failed_.exchange(true)) {
            Log::Warning(LogTag("ArtCache") + "Cannot keep drawn art in " + folder_.string() +
                         ": sprites are drawn at every start");
        }
    }
}

}  // namespace Platform
