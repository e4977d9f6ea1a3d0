#pragma once
// The fonts of a run: a few faces of each style kept open, each at the pixel size last asked
// of it. Starts SDL2_ttf while it lives (SDL2_ttf counts starts, so several libraries may
// live at once).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/TextSettings.h"

namespace Platform {

enum class FontStyle { Regular, Bold };

class FontLibrary {
public:
    // A face costs its own copies of the file's tables (the shaper's too): labels drawn at
    // many sizes, as scaled canvases and animations ask, would keep a face for each. A size
    // none of the open faces has resizes the one asked for longest ago, which lets go of the
    // glyphs it rendered.
    static constexpr std::size_t kFacesPerStyle = 2;

    explicit FontLibrary(TextSettings settings = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular face cannot be opened (logged); text then measures as empty
    // and draws nothing.
    bool IsReady() const { return ready_; }
    // Null when no face of the style (nor the regular one) opens. Sizes are clamped to 1..512.
    // The face keeps that size until a later Get of the same style asks for a size no open
    // face of the style has.
    const Font* Get(FontStyle style, int pixelSize);

private:
    struct Face {
        std::unique_ptr<Font> font;
        std::uint64_t lastUsed = 0;
    };
    const Font* Open(FontStyle style, int pixelSize);

    TextSettings settings_;
    bool started_ = false;
    bool ready_ = false;
    std::uint64_t uses_ = 0;
    std::map<FontStyle, std::vector<Face>> faces_;
    std::map<FontStyle, bool> missing_;
};

}  // namespace Platform
