#pragma once
// Where the fonts come from. The default face is DejaVu Sans (fonts-dejavu-core), which
// covers Latin and Cyrillic; a setting may point at another file. The bold face is used for
// <b>; when it is missing, bold text is drawn with the regular face.

#include <filesystem>

namespace Platform {

struct TextSettings {
    std::filesystem::path regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

}  // namespace Platform
