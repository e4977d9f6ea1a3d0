#include "common/compression/CompressUtils.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/async/RunOnThreadPool.h"

namespace ZazeZode::Common {

namespace {

constexpr int GzipWindowBits = 15 + 16;
constexpr std::int64_t GzipError = 1;
// zlib counts in 32-bit units; larger inputs are fed in slices of this size.
constexpr std::size_t MaxSlice = std::numeric_limits<uInt>::max();

std::string ZlibReason(const z_stream& stream, int code) {
    if (stream.msg != nullptr) return stream.msg;
    return code == Z_MEM_ERROR ? "out of memory" : "zlib error " + std::to_string(code);
}

}  // namespace

std::vector<std::uint8_t> CompressUtils::Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 64 * 1024> chunk{};
    std::size_t offset = 0;
    int code = Z_OK;
    do {
        const std::size_t slice = std::min(bytes.size() - offset, MaxSlice);
        stream.next_in = const_cast<Bytef*>(bytes.data() + offset);
        stream.avail_in = static_cast<uInt>(slice);
        offset += slice;
        const int flush = offset == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            code = deflate(&stream, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (code != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

Utils::AsyncResult<std::vector<std::uint8_t>> CompressUtils::Decompress(
    std::span<const std::uint8_t> bytes) {
    using Result = Utils::AsyncResult<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> out;
    if (bytes.empty()) return Result(std::move(out));

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        return Result::Failure(GzipError, "gzip: out of memory");
    }
    std::array<std::uint8_t, 64 * 1024> chunk{};
    std::size_t offset = 0;
    bool memberOpen = true;
    while (true) {
        if (stream.avail_in == 0 && offset < bytes.size()) {
            const std::size_t slice = std::min(bytes.size() - offset, MaxSlice);
            stream.next_in = const_cast<Bytef*>(bytes.data() + offset);
            stream.avail_in = static_cast<uInt>(slice);
            offset += slice;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int code = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        if (code == Z_STREAM_END) {
            memberOpen = false;
            if (stream.avail_in == 0 && offset == bytes.size()) break;
            // Another member follows; anything that is not one fails on its header.
            inflateReset(&stream);
            memberOpen = true;
            continue;
        }
        if (code == Z_BUF_ERROR && stream.avail_in == 0 && offset == bytes.size()) break;
        if (code != Z_OK && code != Z_BUF_ERROR) {
            const std::string reason = ZlibReason(stream, code);
            inflateEnd(&stream);
            return Result::Failure(GzipError, "gzip: " + reason);
        }
    }
    inflateEnd(&stream);
    if (memberOpen) return Result::Failure(GzipError, "gzip: unexpected end of data");
    return Result(std::move(out));
}

Platform::Task<std::vector<std::uint8_t>> CompressUtils::CompressAsync(
    std::vector<std::uint8_t> bytes) {
    return Platform::RunOnThreadPool([input = std::move(bytes)] { return Compress(input); });
}

Platform::Task<Utils::AsyncResult<std::vector<std::uint8_t>>> CompressUtils::DecompressAsync(
    std::vector<std::uint8_t> bytes) {
    return Platform::RunOnThreadPool([input = std::move(bytes)] { return Decompress(input); });
}

}  // namespace ZazeZode::Common
