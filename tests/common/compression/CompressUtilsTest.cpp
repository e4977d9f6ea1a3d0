#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/compression/CompressUtils.h"
#include "platform/async/MainLoop.h"

using namespace ZazeZode::Common;

namespace {

std::vector<std::uint8_t> Sample(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(length);
    // Small alphabet so the data compresses, as texts do.
    for (auto& b : bytes) b = static_cast<std::uint8_t>('a' + random() % 6);
    return bytes;
}

}  // namespace

TEST(CompressUtils, WritesAStandardGzipMemberThatRoundTrips) {
    for (std::size_t length : {0u, 1u, 1000u, 300000u}) {
        const std::vector<std::uint8_t> input = Sample(length, static_cast<unsigned>(length));
        const std::vector<std::uint8_t> packed = CompressUtils::Compress(input);
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(packed[2], 8);  // deflate
        // The trailer ends with the input length modulo 2^32, little-endian.
        const std::size_t n = packed.size();
        const std::uint32_t stored = packed[n - 4] | packed[n - 3] << 8 | packed[n - 2] << 16 |
                                     static_cast<std::uint32_t>(packed[n - 1]) << 24;
        EXPECT_EQ(stored, static_cast<std::uint32_t>(length));
        if (length > 1000) {
            EXPECT_LT(packed.size(), length / 2);
        }

        auto unpacked = CompressUtils::Decompress(packed);
        ASSERT_TRUE(unpacked.Success()) << unpacked.ToString();
        EXPECT_EQ(unpacked.Result(), input);
    }
}

TEST(CompressUtils, DecompressReadsConcatenatedMembers) {
    std::vector<std::uint8_t> joined = CompressUtils::Compress(Sample(100, 1));
    const std::vector<std::uint8_t> second = CompressUtils::Compress(Sample(50, 2));
    joined.insert(joined.end(), second.begin(), second.end());
    std::vector<std::uint8_t> expected = Sample(100, 1);
    const std::vector<std::uint8_t> tail = Sample(50, 2);
    expected.insert(expected.end(), tail.begin(), tail.end());

    auto result = CompressUtils::Decompress(joined);
    ASSERT_TRUE(result.Success()) << result.ToString();
    EXPECT_EQ(result.Result(), expected);
    EXPECT_TRUE(CompressUtils::Decompress({}).Result().empty());
}

TEST(CompressUtils, DecompressFailsOnDamagedTruncatedOrForeignData) {
    const std::vector<std::uint8_t> good = CompressUtils::Compress(Sample(2000, 3));
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 6);
    std::vector<std::uint8_t> badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0xff;
    std::vector<std::uint8_t> trailingJunk = good;
    trailingJunk.push_back('x');
    const std::string plain = "plainly not gzip";
    const std::vector<std::vector<std::uint8_t>> cases = {
        truncated, badCrc, trailingJunk, {plain.begin(), plain.end()}, {0x1f, 0x8b}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto result = CompressUtils::Decompress(cases[i]);
        EXPECT_FALSE(result.Success()) << "case " << i;
        EXPECT_EQ(result.ErrorCode(), 1) << "case " << i;
        EXPECT_TRUE(result.Result().empty()) << "case " << i;
        EXPECT_EQ(result.ErrorMessage().rfind("gzip: ", 0), 0u) << result.ErrorMessage();
    }
}

TEST(CompressUtils, AwaitableFormsGiveTheSameResultsOnTheMainLoop) {
    Platform::MainLoop loop(1);
    Platform::MainLoop::Scope scope(loop);
    const std::vector<std::uint8_t> input = Sample(5000, 4);
    auto compressing = CompressUtils::CompressAsync(input);
    ASSERT_TRUE(loop.RunUntil([&] { return compressing.IsCompleted(); }));
    ASSERT_TRUE(compressing.IsCompletedSuccessfully());
    EXPECT_EQ(compressing.Result(), CompressUtils::Compress(input));

    auto restoring = CompressUtils::DecompressAsync(compressing.Result());
    auto failing = CompressUtils::DecompressAsync({1, 2, 3});
    ASSERT_TRUE(loop.RunUntil([&] { return restoring.IsCompleted() && failing.IsCompleted(); }));
    EXPECT_EQ(restoring.Result().Result(), input);
    EXPECT_EQ(failing.Result().ErrorCode(), 1);
}
