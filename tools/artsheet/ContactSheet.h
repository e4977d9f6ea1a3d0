#pragma once
// A contact sheet of the game's sprites, for review: every catalogue row of type "Sprite"
// under the address prefixes given, drawn as the game draws it, laid out in address order in one
// grid picture with its address under it. It also tells what went wrong with each sprite:
// a file that does not load, a layer left out (a missing font or picture), or nothing drawn.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/ArtFonts.h"
#include "platform/render/Image.h"

namespace ArtSheet {

struct ContactSheetOptions {
    std::vector<std::string> prefixes = {"art/"};  // addresses that start with one of them
    int columns = 12;
    int cell = 136;  // the square each sprite is fitted into, in pixels
};

struct SheetSprite {
    std::string address;
    std::vector<std::string> faults;  // empty when the sprite drew in full
};

struct ContactSheet {
    Platform::Image picture;
    std::vector<SheetSprite> sprites;

    std::size_t FaultCount() const;

    static ContactSheet Draw(const std::filesystem::path& contentDir, Platform::ArtFonts& fonts,
                             const ContactSheetOptions& options = {});
};

}  // namespace ArtSheet
