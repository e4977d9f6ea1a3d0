#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/log/Log.h"
#include "platform/text/FontHandle.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("FontLibrary");

}  // namespace

namespace {

// A face's file mapped once for all its sizes, as the font library itself maps the files it
// opens: its reads are then copies from memory, where a file opened per size seeks and reads
// the disk for each table and glyph. Kept while a face reads from it.
class MappedFile {
public:
    // Null when the file cannot be mapped (missing, empty, unreadable).
    static std::shared_ptr<const MappedFile> Map(const std::filesystem::path& path) {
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
        return std::shared_ptr<const MappedFile>(
            new MappedFile(data, static_cast<std::size_t>(status.st_size)));
    }
    ~MappedFile() { ::munmap(data_, size_); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The face at this size, reading from the mapping; null with SDL_ttf's error set.
    TTF_Font* Open(int pixelSize) const {
        SDL_RWops* source = SDL_RWFromConstMem(data_, static_cast<int>(size_));
        TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
        // The pages opening read are let go of (they stay in the page cache): the faces copy
        // what they keep, and a glyph's load maps again only what it reads.
        ::madvise(data_, size_, MADV_DONTNEED);
        return font;
    }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void* data_;
    std::size_t size_;
};

// The mapping of the file while some face reads from it. Main thread only, like the fonts.
std::shared_ptr<const MappedFile> MappingOf(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::weak_ptr<const MappedFile>> mapped;
    std::weak_ptr<const MappedFile>& kept = mapped[path];
    std::shared_ptr<const MappedFile> file = kept.lock();
    if (!file) {
        file = MappedFile::Map(path);
        kept = file;
    }
    return file;
}

}  // namespace

FontLibrary::FontLibrary(TextSettings settings) : settings_(std::move(settings)) {
    if (TTF_Init() != 0) {
        Log::Error(kTag + "Cannot start SDL_ttf: " + TTF_GetError());
        return;
    }
    started_ = true;
    ready_ = Open(FontStyle::Regular, 16) != nullptr;
}

FontLibrary::~FontLibrary() {
    faces_.clear();
    if (started_) TTF_Quit();
}

const Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    if (!started_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    for (Face& face : faces_[style]) {
        if (face.font->PixelSize() == pixelSize) {
            face.lastUsed = ++uses_;
            return face.font.get();
        }
    }
    if (const Font* font = Open(style, pixelSize)) return font;
    return style == FontStyle::Regular ? nullptr : Get(FontStyle::Regular, pixelSize);
}

const Font* FontLibrary::Open(FontStyle style, int pixelSize) {
    if (missing_[style]) return nullptr;
    std::vector<Face>& faces = faces_[style];
    if (faces.size() >= kFacesPerStyle) {
        const auto oldest =
            std::min_element(faces.begin(), faces.end(),
                             [](const Face& a, const Face& b) { return a.lastUsed < b.lastUsed; });
        if (oldest->font->Resize(pixelSize)) {
            oldest->lastUsed = ++uses_;
            return oldest->font.get();
        }
        faces.erase(oldest);
    }
    const std::filesystem::path& path =
        style == FontStyle::Bold ? settings_.boldFont : settings_.regularFont;
    std::shared_ptr<const MappedFile> file = MappingOf(path);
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
    handle->source = std::move(file);
    auto font = std::make_unique<Font>(std::move(handle), pixelSize);
    const Font* kept = font.get();
    faces.push_back(Face{std::move(font), ++uses_});
    return kept;
}

}  // namespace Platform
