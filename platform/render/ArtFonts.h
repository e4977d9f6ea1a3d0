#pragma once
// The fonts generated art draws with, opened on first use and shared by every sprite drawn
// through them: the text faces for cairo, and the colour pictures of the emoji font, each
// sequence shaped (so joined sequences become their one picture) and decoded once. A missing
// font is logged once and its layers are then left out. Pictures are kept at every height
// asked for, so art that shares a picture at a size shrinks it once. Safe to share between
// threads.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/ArtSettings.h"
#include "platform/render/EmojiPicture.h"

namespace Platform {

struct EmojiLookup {
    std::shared_ptr<const EmojiPicture> picture;  // null when there is none
    bool fontMissing = false;
    std::string error;  // why there is no picture
};

class ArtFonts {
public:
    explicit ArtFonts(ArtSettings settings = {});
    ~ArtFonts();
    ArtFonts(const ArtFonts&) = delete;
    ArtFonts& operator=(const ArtFonts&) = delete;

    // The cairo face of the text font, or of its bold face (the regular one when the bold
    // file is missing); null when the text font is missing. Owned by this object.
    cairo_font_face_t* TextFace(bool bold);

    // The picture of a UTF-8 emoji sequence, which must shape into exactly one glyph of the
    // font: shrunk to the height given when the font's is bigger, else as the font has it.
    EmojiLookup Emoji(const std::string& sequence, int height = 0);

    // Lets the emoji font and its pictures go, for when no painting needs them for a while:
    // art painted after opens the font again (lookups under way keep the old one until they
    // end). A font found missing stays missing (logged once).
    void ReleaseEmoji();
    // The emoji pictures kept, at every height.
    std::size_t PictureCount();

    const ArtSettings& Settings() const { return settings_; }
    // The font files as found when this object was made (path, size and time of each), for
    // telling drawings made with other fonts apart.
    const std::string& Identity() const { return identity_; }

private:
    struct EmojiFont;

    cairo_font_face_t* OpenTextFace(const std::filesystem::path& file);
    bool OpenEmojiFont();
    // Empty when no FreeType face could be had for it.
    std::optional<EmojiLookup> LoadEmoji(EmojiFont& font, const std::string& sequence);

    ArtSettings settings_;
    std::string identity_;
    std::mutex mutex_;
    bool textOpened_ = false;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
    bool emojiOpened_ = false;
    std::shared_ptr<EmojiFont> emoji_;
    std::unordered_map<std::string, EmojiLookup> pictures_;  // as the font has them
    std::unordered_map<std::string, std::shared_ptr<const EmojiPicture>> sized_;
};

}  // namespace Platform
