/*
 * Turns the X screen into an RGBA image and measures such images. ShootScreen has xwd write a dump
 * to a scratch file, and ReadXwd checks the header against the file's size before it decodes a
 * pixel; both report failure as an empty optional with the reason in error. Crop, FindPixels and
 * MostCommonColour then work on the decoded image, reading its pixels as four bytes each with no
 * gap between rows.
 */
#include "tests/window/XwdImage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "tests/window/XServer.h"

namespace Bunker::Window {

namespace {

// XWD's file header: 25 big-endian words, the window's name, then the colour map.
enum HeaderField {
    // The values are indexes of 32-bit words, not byte offsets: PixmapWidth, word 4, starts at
    // byte 16. This word holds the header's length in bytes, with the window's name counted in.
    HeaderSize = 0,
    FileVersion = 1,
    PixmapFormat = 2,
    PixmapWidth = 4,
    PixmapHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    // Rows may end in padding, so this can be more than the width times the bytes of a pixel.
    BytesPerLine = 12,
    VisualClass = 13,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColourCount = 19,
    // The number of words rather than a field: 25 words make 100 bytes, the least a dump must
    // hold.
    HeaderWords = 25,
};
constexpr std::uint32_t kXwdVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr std::size_t kColourEntryBytes = 12;

// Does no bounds check, so the caller makes sure that four bytes exist from the offset on. Each
// byte is widened before its shift, as a promoted int could not hold a high byte moved up by 24.
std::uint32_t BigEndianWord(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// One channel of a pixel value, by its mask, as 0..255.
class Channel {
public:
    // The mask's set bits must be contiguous. A mask of 0xFF00 gives a shift of 8 and 8 bits, so
    // the pixel 0x123456 yields 0x34.
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), bits_(std::popcount(mask)) {}

    std::uint8_t operator()(std::uint32_t value) const {
        if (bits_ == 0) return 0;
        const std::uint32_t raw = (value & mask_) >> shift_;
        // Wider channels keep their top eight bits: 1023 of a 10-bit channel becomes 1023 >> 2 =
        // 255.
        if (bits_ >= 8) return static_cast<std::uint8_t>(raw >> (bits_ - 8));
        // Narrower channels are stretched so that their maximum reaches 255: in 5 bits, 31 becomes
        // 255 and 16 becomes 16 * 255 / 31 = 131.
        return static_cast<std::uint8_t>(raw * 255 / ((1u << bits_) - 1));
    }

private:
    std::uint32_t mask_;
    int shift_;
    int bits_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    // Opened at its end so that tellg gives the size. A file that cannot be opened comes back
    // empty, which ReadXwd reports as too short.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace

std::optional<Platform::Image> ReadXwd(const std::filesystem::path& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    if (bytes.size() < HeaderWords * 4) {
        error = path.string() + ": too short for an XWD header";
        return std::nullopt;
    }
    auto field = [&bytes](int index) { return BigEndianWord(bytes, index * 4); };
    if (field(FileVersion) != kXwdVersion || field(PixmapFormat) != kZPixmap ||
        (field(VisualClass) != kTrueColor && field(VisualClass) != kDirectColor)) {
        error = path.string() + ": not a true-colour XWD dump";
        return std::nullopt;
    }
    const std::uint32_t bitsPerPixel = field(BitsPerPixel);
    if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        error = path.string() + ": " + std::to_string(bitsPerPixel) + " bits a pixel";
        return std::nullopt;
    }
    const int width = static_cast<int>(field(PixmapWidth));
    const int height = static_cast<int>(field(PixmapHeight));
    const std::size_t lineBytes = field(BytesPerLine);
    const std::size_t pixelBytes = bitsPerPixel / 8;
    // The colour map lies between the header and the pixels and is stepped over unread: a 104-byte
    // header and 256 entries put the first pixel at 104 + 3072 = 3176.
    const std::size_t start =
        std::size_t{field(HeaderSize)} + std::size_t{field(ColourCount)} * kColourEntryBytes;
    // A size too large for int has turned negative above and is refused here. The last test keeps
    // the row pointers below inside the file: 960x1080 at 32 bits needs 3840 * 1080 bytes after
    // the start.
    if (width <= 0 || height <= 0 || lineBytes < width * pixelBytes ||
        start + lineBytes * static_cast<std::size_t>(height) > bytes.size()) {
        error = path.string() + ": the pixels do not fit the file";
        return std::nullopt;
    }
    const bool leastFirst = field(ByteOrder) == 0;
    const Channel red(field(RedMask));
    const Channel green(field(GreenMask));
    const Channel blue(field(BlueMask));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        // Found anew for each row to skip any padding, while the output is packed and simply runs
        // on.
        const std::uint8_t* pixel = bytes.data() + start + lineBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x, pixel += pixelBytes) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < pixelBytes; ++i) {
                // Puts the bytes together in the dump's own order, so the masks apply to the value
                // the server meant: 56 34 12 00 with the least significant first makes 0x00123456.
                const std::size_t shift = leastFirst ? i : pixelBytes - 1 - i;
                value |= std::uint32_t{pixel[i]} << (8 * shift);
            }
            *out++ = red(value);
            *out++ = green(value);
            *out++ = blue(value);
            *out++ = 255;
        }
    }
    return Platform::Image(width, height, std::move(rgba));
}

std::optional<Platform::Image> ShootScreen(const XServer& server, const std::filesystem::path& file,
                                           std::string& error) {
    // Removed first so that an earlier dump cannot pass for this one.
    std::filesystem::remove(file);
    if (server.Run({"xwd", "-root", "-silent", "-out", file.string()}) != 0) {
        error = "xwd could not dump the screen of " + server.Display();
        return std::nullopt;
    }
    std::optional<Platform::Image> screen = ReadXwd(file, error);
    std::filesystem::remove(file);
    return screen;
}

Platform::Image Crop(const Platform::Image& image, int x, int y, int width, int height) {
    // The box is cut to the image, so the part can be smaller than asked: x = 900 with width 540
    // on a 960-wide image leaves 60 columns, and x = -10 with width 100 leaves 90.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, image.Width());
    const int bottom = std::min(y + height, image.Height());
    Platform::Image part(std::max(right - left, 0), std::max(bottom - top, 0));
    for (int row = top; row < bottom; ++row) {
        const auto from =
            image.Pixels().begin() + (static_cast<std::ptrdiff_t>(row) * image.Width() + left) * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(part.Width()) * 4,
                  part.Pixels().begin() + static_cast<std::ptrdiff_t>(row - top) * part.Pitch());
    }
    return part;
}

PixelBox FindPixels(const Platform::Image& image,
                    const std::function<bool(Platform::Color)>& match) {
    PixelBox box;
    const std::uint8_t* pixel = image.Pixels().data();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x, pixel += 4) {
            if (!match(Platform::Color{pixel[0], pixel[1], pixel[2], pixel[3]})) continue;
            if (box.count == 0) {
                // The first match sets all four edges, so the box's initial values play no part in
                // the minimum and maximum. Right and bottom are exclusive: a lone match at (5, 7)
                // gives 5, 7, 6, 8. The count starts at 0 because the shared increment below adds
                // this pixel.
                box = PixelBox{x, y, x + 1, y + 1, 0};
            } else {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
            ++box.count;
        }
    }
    return box;
}

CommonColour MostCommonColour(const Platform::Image& image) {
    // Screens are mostly runs of one colour: count a run at a time.
    std::unordered_map<std::uint32_t, int> counts;
    const std::vector<std::uint8_t>& bytes = image.Pixels();
    const std::size_t pixels = bytes.size() / 4;
    std::size_t at = 0;
    while (at < pixels) {
        const std::uint8_t* first = bytes.data() + at * 4;
        const std::uint32_t key = (std::uint32_t{first[0]} << 24) |
                                  (std::uint32_t{first[1]} << 16) | (std::uint32_t{first[2]} << 8) |
                                  std::uint32_t{first[3]};
        // A run may carry on from one row into the next. Separate runs of a colour add up: three
        // red, two blue and one red pixel count as four red and two blue.
        std::size_t end = at + 1;
        while (end < pixels && std::memcmp(bytes.data() + end * 4, first, 4) == 0) ++end;
        counts[key] += static_cast<int>(end - at);
        at = end;
    }
    CommonColour common;
    int best = 0;
    for (const auto& [key, count] : counts) {
        // On a tie the first colour met stays, and the map's order is unspecified, so which of
        // them wins is not fixed.
        if (count <= best) continue;
        best = count;
        common.colour = Platform::Color{
            static_cast<std::uint8_t>(key >> 24), static_cast<std::uint8_t>(key >> 16),
            static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
    }
    // An image without pixels gets a share of 0 instead of a division by zero.
    common.share = pixels > 0 ? static_cast<double>(best) / static_cast<double>(pixels) : 0.0;
    return common;
}

}  // namespace Bunker::Window
