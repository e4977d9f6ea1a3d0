#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/text/FontHandle.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("FontLibrary");

}  // namespace

// A face's file mapped once for all its sizes, as the font library itself maps the files it
// opens: its reads are then copies from memory, where a file opened per size seeks and reads
// the disk for each table and glyph.
class FontLibrary::MappedFile {
public:
    // Null when the file cannot be mapped (missing, empty, unreadable).
    static std::unique_ptr<MappedFile> Map(const std::filesystem::path& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return nullptr;
        struct stat status {};
        void* data = MAP_FAILED;
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                          descriptor, 0);
        }
        ::close(descriptor);
        if (data == MAP_FAILED) return nullptr;
        return std::unique_ptr<MappedFile>(
            new MappedFile(data, static_cast<std::size_t>(status.st_size)));
    }
    ~MappedFile() { ::munmap(data_, size_); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The face at this size, reading from the mapping; null with SDL_ttf's error set.
    TTF_Font* Open(int pixelSize) const {
        SDL_RWops* source = SDL_RWFromConstMem(data_, static_cast<int>(size_));
        return source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void* data_;
    std::size_t size_;
};

FontLibrary::FontLibrary(TextSettings settings) : settings_(std::move(settings)) {
    if (TTF_Init() != 0) {
        Log::Error(kTag + "Cannot start SDL_ttf: " + TTF_GetError());
        return;
    }
    started_ = true;
    ready_ = Open(FontStyle::Regular, 16) != nullptr;
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    if (started_) TTF_Quit();
}

const Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    if (!started_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto found = fonts_.find({style, pixelSize});
    if (found != fonts_.end()) return found->second.get();
    if (const Font* font = Open(style, pixelSize)) return font;
    return style == FontStyle::Regular ? nullptr : Get(FontStyle::Regular, pixelSize);
}

const Font* FontLibrary::Open(FontStyle style, int pixelSize) {
    if (missing_[style]) return nullptr;
    const std::filesystem::path& path =
        style == FontStyle::Bold ? settings_.boldFont : settings_.regularFont;
    std::unique_ptr<MappedFile>& file = files_[style];
    if (!file) file = MappedFile::Map(path);
    // A file that does not map is opened by path, which reports why it cannot be read.
    TTF_Font* opened = file ? file->Open(pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
    if (opened == nullptr) {
        // Once per face: a missing file would otherwise be reported for every size.
        missing_[style] = true;
        Log::Error(kTag + "Cannot open the font " + path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    auto handle = std::make_unique<Font::Handle>();
    handle->font = opened;
    auto font = std::make_unique<Font>(std::move(handle), pixelSize);
    const Font* kept = font.get();
    fonts_[{style, pixelSize}] = std::move(font);
    return kept;
}

}  // namespace Platform
