#include "platform/render/ArtFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("ArtFonts");

}  // namespace

// HarfBuzz shapes sequences (joined emoji are ligatures of the font) and FreeType decodes the
// pictures, both from the file mapped once. A shaper serves every thread at once, a FreeType
// face one at a time: a lookup takes a face of its own, so decoding runs side by side.
struct ArtFonts::EmojiFont {
    FT_Library library = nullptr;
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    std::vector<FT_Face> idle;  // faces no lookup holds; under the fonts' lock

    ~EmojiFont() {
        for (FT_Face face : idle) FT_Done_Face(face);
        if (shaper != nullptr) hb_font_destroy(shaper);
        if (library != nullptr) FT_Done_FreeType(library);
        if (file != nullptr) hb_blob_destroy(file);
    }

    // A new face on the mapped file at the size pictures are decoded at; null when it fails.
    // Under the fonts' lock: faces of one library are not made side by side.
    FT_Face OpenFace() const {
        unsigned length = 0;
        const char* data = hb_blob_get_data(file, &length);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data),
                               static_cast<FT_Long>(length), 0, &face) != 0) {
            return nullptr;
        }
        bool sized = false;
        if (face->num_fixed_sizes > 0) {
            // A bitmap font: the largest strike gives the sharpest pictures.
            int best = 0;
            for (int i = 1; i < face->num_fixed_sizes; ++i) {
                if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem) best = i;
            }
            sized = FT_Select_Size(face, best) == 0;
        } else {
            sized = FT_Set_Pixel_Sizes(face, 0, 128) == 0;
        }
        if (!sized) {
            FT_Done_Face(face);
            return nullptr;
        }
        return face;
    }
};

namespace {

std::string FileIdentity(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return file.string() + ":none;";
    const auto time = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    return fmt::format("{}:{}:{};", file.string(), size, error ? 0 : time);
}

}  // namespace

ArtFonts::ArtFonts(ArtSettings settings)
    : settings_(std::move(settings)),
      identity_(FileIdentity(settings_.textFont) + FileIdentity(settings_.boldFont) +
                FileIdentity(settings_.emojiFont)) {}

ArtFonts::~ArtFonts() {
    if (bold_ != nullptr && bold_ != regular_) cairo_font_face_destroy(bold_);
    if (regular_ != nullptr) cairo_font_face_destroy(regular_);
}

cairo_font_face_t* ArtFonts::OpenTextFace(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    // A pattern naming the file alone: cairo opens it without resolving the configuration.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    return face;
}

cairo_font_face_t* ArtFonts::TextFace(bool bold) {
    std::lock_guard lock(mutex_);
    if (!textOpened_) {
        textOpened_ = true;
        regular_ = OpenTextFace(settings_.textFont);
        if (regular_ == nullptr) {
            Log::Warning(kTag + "No text font at " + settings_.textFont.string() +
                         ": text layers are left out");
        } else {
            bold_ = OpenTextFace(settings_.boldFont);
            if (bold_ == nullptr) bold_ = regular_;
        }
    }
    return bold ? bold_ : regular_;
}

bool ArtFonts::OpenEmojiFont() {
    if (emojiOpened_) return emoji_ != nullptr;
    emojiOpened_ = true;
    auto font = std::make_shared<EmojiFont>();
    const std::string path = settings_.emojiFont.string();
    font->file = hb_blob_create_from_file_or_fail(path.c_str());
    bool opened = font->file != nullptr && FT_Init_FreeType(&font->library) == 0;
    if (opened) {
        FT_Face face = font->OpenFace();
        opened = face != nullptr;
        if (opened) font->idle.push_back(face);
    }
    if (opened) {
        hb_face_t* face = hb_face_create(font->file, 0);
        font->shaper = hb_font_create(face);
        hb_face_destroy(face);
        opened = font->shaper != nullptr;
    }
    if (!opened) {
        Log::Warning(kTag + "No emoji font at " + path + ": emoji layers are left out");
        return false;
    }
    emoji_ = std::move(font);
    return true;
}

std::optional<EmojiLookup> ArtFonts::LoadEmoji(EmojiFont& font, const std::string& sequence) {
    EmojiLookup lookup;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, sequence.data(), static_cast<int>(sequence.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    if (glyph == 0) {
        lookup.error = "'" + sequence + "' is not one picture of the emoji font (" +
                       std::to_string(count) + " glyphs)";
        return lookup;
    }
    FT_Face face = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (font.idle.empty()) {
            face = font.OpenFace();
        } else {
            face = font.idle.back();
            font.idle.pop_back();
        }
    }
    if (face == nullptr) return std::nullopt;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->glyph->bitmap.width == 0) {
        lookup.error = "the emoji font has no colour picture for '" + sequence + "'";
    } else {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        auto picture = std::make_shared<EmojiPicture>();
        picture->width = static_cast<int>(bitmap.width);
        picture->height = static_cast<int>(bitmap.rows);
        picture->pixels.resize(static_cast<std::size_t>(picture->width) * picture->height);
        // FreeType's BGRA bytes are premultiplied, as cairo's ARGB32 words are.
        for (int y = 0; y < picture->height; ++y) {
            const unsigned char* row =
                bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < picture->width; ++x) {
                const unsigned char* p = row + x * 4;
                picture->pixels[static_cast<std::size_t>(y) * picture->width + x] =
                    std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                    std::uint32_t{p[1]} << 8 | p[0];
            }
        }
        lookup.picture = std::move(picture);
    }
    std::lock_guard lock(mutex_);
    font.idle.push_back(face);
    return lookup;
}

void ArtFonts::ReleaseEmoji() {
    std::lock_guard lock(mutex_);
    pictures_.clear();
    sized_.clear();
    if (emoji_ == nullptr) return;
    emoji_.reset();
    emojiOpened_ = false;
}

std::size_t ArtFonts::PictureCount() {
    std::lock_guard lock(mutex_);
    return pictures_.size() + sized_.size();
}

// Only the tables are looked up under the lock: decoding and shrinking a picture run beside
// other threads' (two threads after the same picture both make it, and the first one kept
// serves both). A lookup keeps its font alive should the font be let go meanwhile.
EmojiLookup ArtFonts::Emoji(const std::string& sequence, int height) {
    std::shared_ptr<EmojiFont> font;
    std::optional<EmojiLookup> kept;
    {
        std::lock_guard lock(mutex_);
        if (!OpenEmojiFont()) {
            EmojiLookup missing;
            missing.fontMissing = true;
            missing.error = "no emoji font";
            return missing;
        }
        font = emoji_;
        if (auto found = pictures_.find(sequence); found != pictures_.end()) kept = found->second;
    }
    if (!kept) {
        std::optional<EmojiLookup> loaded = LoadEmoji(*font, sequence);
        if (!loaded) {
            // Not kept: another face may open next time.
            EmojiLookup none;
            none.error = "the emoji font did not open again for '" + sequence + "'";
            return none;
        }
        std::lock_guard lock(mutex_);
        kept = emoji_ == font ? pictures_.emplace(sequence, std::move(*loaded)).first->second
                              : std::move(*loaded);
    }
    EmojiLookup lookup = std::move(*kept);
    if (!lookup.picture || height <= 0 || height >= lookup.picture->height) return lookup;
    const std::string key = sequence + '\x1F' + std::to_string(height);
    {
        std::lock_guard lock(mutex_);
        if (auto found = sized_.find(key); found != sized_.end()) {
            lookup.picture = found->second;
            return lookup;
        }
    }
    const EmojiPicture& whole = *lookup.picture;
    const int width = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(whole.width) * height / whole.height)));
    std::shared_ptr<const EmojiPicture> sized =
        std::make_shared<const EmojiPicture>(whole.Shrunk(width, height));
    std::lock_guard lock(mutex_);
    if (emoji_ == font) sized = sized_.emplace(key, std::move(sized)).first->second;
    lookup.picture = std::move(sized);
    return lookup;
}

}  // namespace Platform
