#pragma once
// The font files generated art draws with. Text layers use DejaVu Sans (fonts-dejavu-core),
// emoji layers the colour pictures of Noto Color Emoji (fonts-noto-color-emoji); a setting
// may point at other files. Files are opened directly, so no font configuration is read.

#include <filesystem>

namespace Platform {

struct ArtSettings {
    std::filesystem::path textFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // When missing, bold text is drawn with the regular face.
    std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

}  // namespace Platform
