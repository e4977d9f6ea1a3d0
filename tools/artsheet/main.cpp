// artsheet: draws every sprite of the content's art into one PNG grid, each with its address,
// for review. Lists each sprite that failed to draw in full and exits with 1 if any did.
//   artsheet [--content DIR] [--out FILE] [--prefix ADDRESS]... [--columns N] [--cell PIXELS]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ArtFonts.h"
#include "platform/render/Png.h"
#include "tools/artsheet/ContactSheet.h"

namespace {

constexpr const char* kUsage =
    "usage: artsheet [--content DIR] [--out FILE] [--prefix ADDRESS]... [--columns N] "
    "[--cell PIXELS]\n"
    "  --content  the design data (default: the source tree's content/)\n"
    "  --out      the PNG to write (default: artsheet.png)\n"
    "  --prefix   only sprites whose address starts with it, or with another one given\n"
    "             (default: art/)\n"
    "  --columns  sprites a row (default: 12); --cell  each sprite's square (default: 136)\n";

bool PositiveNumber(const char* text, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < 1 || number > 4096) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = BUNKER_CONTENT_DIR;
    std::filesystem::path out = "artsheet.png";
    ArtSheet::ContactSheetOptions options;
    std::vector<std::string> prefixes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const bool known = arg == "--content" || arg == "--out" || arg == "--prefix" ||
                           arg == "--columns" || arg == "--cell";
        if (!known || i + 1 >= argc) {
            std::fprintf(stderr, "artsheet: %s %.*s\n%s",
                         known ? "a value is missing after" : "unknown option",
                         static_cast<int>(arg.size()), arg.data(), kUsage);
            return 2;
        }
        const char* value = argv[++i];
        bool good = true;
        if (arg == "--content") content = value;
        if (arg == "--out") out = value;
        if (arg == "--prefix") prefixes.push_back(value);
        if (arg == "--columns") good = PositiveNumber(value, options.columns);
        if (arg == "--cell") good = PositiveNumber(value, options.cell);
        if (!good) {
            std::fprintf(stderr, "artsheet: %.*s needs a number 1..4096, not '%s'\n",
                         static_cast<int>(arg.size()), arg.data(), value);
            return 2;
        }
    }

    if (!prefixes.empty()) options.prefixes = prefixes;
    Platform::ArtFonts fonts;
    const ArtSheet::ContactSheet sheet = ArtSheet::ContactSheet::Draw(content, fonts, options);
    for (const ArtSheet::SheetSprite& sprite : sheet.sprites) {
        for (const std::string& fault : sprite.faults) {
            std::fprintf(stderr, "%s: %s\n", sprite.address.c_str(), fault.c_str());
        }
    }
    if (sheet.sprites.empty()) {
        std::fprintf(stderr, "artsheet: no sprites under the prefixes given in %s\n",
                     content.c_str());
        return 1;
    }
    if (const Platform::PngWriteResult written = Platform::WritePng(sheet.picture, out); !written) {
        std::fprintf(stderr, "artsheet: %s\n", written.error.c_str());
        return 1;
    }
    std::printf("%zu sprites, %zu faults: %s\n", sheet.sprites.size(), sheet.FaultCount(),
                out.c_str());
    return sheet.FaultCount() == 0 ? 0 : 1;
}
