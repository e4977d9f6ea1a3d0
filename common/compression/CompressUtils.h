#pragma once
// Gzip of whole byte arrays in memory, on zlib. Compress writes one standard gzip member
// (header, deflate data, CRC-32 and length) at zlib's default level; Decompress reads one
// member or several concatenated ones. The awaitable forms do the work on the worker pool
// and resume the caller on the main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Common {

class CompressUtils {
public:
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // Damaged or truncated data fails with error code 1 and zlib's reason; nothing partial
    // is returned. An empty input is an empty output.
    static Utils::AsyncResult<std::vector<std::uint8_t>> Decompress(
        std::span<const std::uint8_t> bytes);

    static Platform::Task<std::vector<std::uint8_t>> CompressAsync(std::vector<std::uint8_t> bytes);
    static Platform::Task<Utils::AsyncResult<std::vector<std::uint8_t>>> DecompressAsync(
        std::vector<std::uint8_t> bytes);
};

}  // namespace ZazeZode::Common
