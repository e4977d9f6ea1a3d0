/*
 * Turns images into PNG bytes and picture files back into images, through SDL and SDL_image.
 * Writing encodes the whole picture in memory first, so an encoding failure touches no file, and
 * only then goes through open, write, fsync, close and rename. The stream callbacks handed to
 * SDL_image share one ByteSink, reached through the stream's user pointer. Reading converts
 * whatever was decoded to RGBA32 and copies it row by row into an Image. Failures come back as
 * text built from SDL's error or from errno.
 */
#include "platform/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/render/SurfaceImage.h"

namespace Platform {

namespace {

// SDL_image encodes into an SDL_RWops; this one grows a byte vector so the file itself can be
// written (and synced) by us.
struct ByteSink {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// Valid only for streams whose data1 EncodePng has pointed at a live ByteSink; the size, seek and
// write callbacks rely on it.
ByteSink& SinkOf(SDL_RWops* ops) {
    return *static_cast<ByteSink*>(ops->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* ops) {
    return static_cast<Sint64>(SinkOf(ops).bytes.size());
}

Sint64 SinkSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    ByteSink& sink = SinkOf(ops);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(sink.position);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(sink.bytes.size());
    }
    // With 100 bytes held, an offset of -20 from the end lands on 80. A target past the end is
    // accepted too: the next write grows the vector and the gap is filled with zeros.
    const Sint64 target = base + offset;
    if (target < 0) {
        return SDL_SetError("seek before the start");
    }
    sink.position = static_cast<std::size_t>(target);
    return target;
}

// The stream is for writing only, so a read reports that it got no objects.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SinkWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    ByteSink& sink = SinkOf(ops);
    const std::size_t length = size * count;
    // Grows only when the write reaches past the end, so patching earlier bytes after a seek back
    // keeps the length. With 10 bytes and position 4, writing 3 leaves 10 and writing 8 makes 12.
    if (sink.bytes.size() < sink.position + length) {
        sink.bytes.resize(sink.position + length);
    }
    std::memcpy(sink.bytes.data() + sink.position, data, length);
    sink.position += length;
    return count;
}

// Nothing to release: the sink is a local of EncodePng, which also frees the stream itself.
int SinkClose(SDL_RWops*) {
    return 0;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

bool EncodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    // SDL only reads from the pixels here; the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot wrap the image: ") + SDL_GetError();
        return false;
    }
    SDL_RWops* ops = SDL_AllocRW();
    if (ops == nullptr) {
        SDL_FreeSurface(surface);
        error = std::string("cannot allocate a stream: ") + SDL_GetError();
        return false;
    }
    ByteSink sink;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->size = SinkSize;
    ops->seek = SinkSeek;
    ops->read = SinkRead;
    ops->write = SinkWrite;
    ops->close = SinkClose;
    ops->hidden.unknown.data1 = &sink;
    // The last argument tells SDL_image to leave the stream open, so it is freed here exactly
    // once.
    const int status = IMG_SavePNG_RW(surface, ops, 0);
    SDL_FreeRW(ops);
    SDL_FreeSurface(surface);
    if (status != 0 || sink.bytes.empty()) {
        error = std::string("cannot encode PNG: ") + SDL_GetError();
        return false;
    }
    // Reached only on success, so a failed encode leaves out as the caller passed it.
    out = std::move(sink.bytes);
    return true;
}

namespace {

// A write may take fewer bytes than offered, so the loop goes on from what was taken. On false,
// errno still holds the reason for the caller.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// The same folder keeps both names on one file system, which rename needs to replace the target in
// one step. The process id and the counter keep concurrent writers apart: shot.png may become
// .shot.png.tmp-4321-0.
std::filesystem::path TemporarySibling(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.parent_path() /
           fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), counter++);
}

}  // namespace

PngWriteResult WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) {
        return {false, "cannot write " + path.string() + ": the image is empty"};
    }
    if (path.empty() || !path.has_filename()) {
        return {false, "cannot write \"" + path.string() + "\": not a file path"};
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!EncodePng(image, bytes, error)) {
        return {false, error};
    }

    const std::filesystem::path temporary = TemporarySibling(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {false, ErrnoText("cannot write", path, errno)};
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept at once, because the close and unlink below may overwrite errno.
    int failure = ok ? 0 : errno;
    // A close error counts only if nothing failed before it, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return {false, ErrnoText("cannot write", path, failure)};
    }
    return {true, {}};
}

std::optional<Image> ReadPng(const std::filesystem::path& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        if (error != nullptr) {
            *error = "cannot read " + path.string() + ": " + IMG_GetError();
        }
        return std::nullopt;
    }
    return TakeSurfaceImage(loaded, error);
}

// Takes over the loaded surface: it is freed whether or not the conversion succeeds, so the caller
// must not use it afterwards.
std::optional<Image> TakeSurfaceImage(SDL_Surface* loaded, std::string* error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        if (error != nullptr) *error = std::string("cannot convert the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // The surface may pad its rows, so each side steps by its own pitch and only the image's
        // row length is copied.
        std::memcpy(image.Pixels().data() + static_cast<std::size_t>(row) * image.Pitch(),
                    source + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Platform
