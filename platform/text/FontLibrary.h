#pragma once
// The fonts of a run: faces opened once per pixel size and kept. Starts SDL2_ttf while it
// lives (SDL2_ttf counts starts, so several libraries may live at once).

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/text/Font.h"
#include "platform/text/TextSettings.h"

namespace Platform {

enum class FontStyle { Regular, Bold };

class FontLibrary {
public:
    explicit FontLibrary(TextSettings settings = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular face cannot be opened (logged); text then measures as empty
    // and draws nothing.
    bool IsReady() const { return ready_; }
    // Null when no face of the style (nor the regular one) opens. Sizes are clamped to 1..512.
    const Font* Get(FontStyle style, int pixelSize);

private:
    const Font* Open(FontStyle style, int pixelSize);

    TextSettings settings_;
    bool started_ = false;
    bool ready_ = false;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts_;
    std::map<FontStyle, bool> missing_;
};

}  // namespace Platform
