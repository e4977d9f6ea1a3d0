#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/render/ArtDescriptor.h"
#include "platform/render/ArtFonts.h"
#include "platform/render/SpriteAssets.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

bool Reddish(Color c) {
    return c.a > 200 && c.r > 180 && c.g < 110 && c.b < 110;
}

Image Draw(ArtFonts& fonts, const char* descriptor, ArtPaintReport* report = nullptr) {
    return ArtDescriptor::Parse(descriptor).Render(fonts, report);
}

TEST(ArtPainter, EmojiLayersDrawTheirColourPictureAtTheirSizeAndOffset) {
    ArtFonts fonts;
    ArtPaintReport report;
    // The red square fills most of its picture, so its edges show where and how big it went.
    const Image image = Draw(fonts, R"({"size": [100, 100], "layers": [
        {"shape": "emoji", "emoji": "🟥", "size": 40, "offset": [20, -10]}]})",
                             &report);
    EXPECT_TRUE(report.leftOut.empty());
    EXPECT_TRUE(Reddish(image.PixelAt(70, 40))) << image.PixelAt(70, 40).ToHex();
    EXPECT_TRUE(Reddish(image.PixelAt(55, 40))) << "inside the square's left edge";
    EXPECT_EQ(image.PixelAt(45, 40).a, 0) << "left of the square";
    EXPECT_EQ(image.PixelAt(70, 60).a, 0) << "below the square";
    EXPECT_EQ(image.PixelAt(25, 75).a, 0) << "away from the square";
}

TEST(ArtPainter, AnEmojiShadowIsItsSilhouetteOffsetUnderIt) {
    ArtFonts fonts;
    const char* plain = R"({"size": [100, 100], "layers": [
        {"shape": "emoji", "emoji": "🟥", "size": 40}]})";
    const char* shadowed = R"({"size": [100, 100], "layers": [
        {"shape": "emoji", "emoji": "🟥", "size": 40,
         "shadow": {"color": "#0000FF", "offset": [0, 12], "blur": 0}}]})";
    const Color below = Draw(fonts, shadowed).PixelAt(50, 75);
    EXPECT_EQ(Draw(fonts, plain).PixelAt(50, 75).a, 0);
    EXPECT_GT(below.a, 200) << below.ToHex();
    EXPECT_GT(below.b, 200) << below.ToHex();
    EXPECT_TRUE(Reddish(Draw(fonts, shadowed).PixelAt(50, 50))) << "the picture stays on top";
}

TEST(ArtPainter, JoinedSequencesAreOnePictureAndOthersAreLeftOutAlone) {
    ArtFonts fonts;
    struct Case {
        const char* emoji;
        bool drawn;
    };
    const Case cases[] = {
        {"🧑‍🌾", true},  // person + joiner + sheaf: one ligature of the font
        {"🕵️", true},      // with its presentation selector
        {"🤖🤖", false},    // two pictures
        {"\xCD\xB8", false},    // an unassigned code point: no picture at all
        {"A", false},
    };
    for (const Case& c : cases) {
        ArtPaintReport report;
        const std::string descriptor =
            std::string(R"({"size": [64, 64], "layers": [{"shape": "rect", "fill": "#00FF00"},
                {"shape": "emoji", "emoji": ")") +
            c.emoji + R"("}]})";
        const Image image = Draw(fonts, descriptor.c_str(), &report);
        EXPECT_EQ(image.PixelAt(1, 1), (Color{0, 255, 0, 255})) << c.emoji << ": other layers draw";
        if (c.drawn) {
            EXPECT_TRUE(report.leftOut.empty()) << c.emoji << ": " << report.leftOut[0].reason;
            EXPECT_NE(image.PixelAt(32, 32), (Color{0, 255, 0, 255})) << c.emoji;
        } else {
            ASSERT_EQ(report.leftOut.size(), 1u) << c.emoji;
            EXPECT_EQ(report.leftOut[0].member, "layers[1]");
            EXPECT_FALSE(report.leftOut[0].fontMissing);
        }
    }
}

TEST(ArtPainter, ArtPaintedAfterTheEmojiAreLetGoIsTheSame) {
    ArtFonts fonts;
    const char* descriptor = R"({"size": [64, 64], "layers": [
        {"shape": "emoji", "emoji": "🤖", "size": 40}, {"shape": "emoji", "emoji": "🟥"}]})";
    const Image first = Draw(fonts, descriptor);
    EXPECT_GT(fonts.PictureCount(), 0u);
    fonts.ReleaseEmoji();
    EXPECT_EQ(fonts.PictureCount(), 0u);
    EXPECT_EQ(Draw(fonts, descriptor).Pixels(), first.Pixels());
    fonts.ReleaseEmoji();
    fonts.ReleaseEmoji();
    EXPECT_EQ(Draw(fonts, descriptor).Pixels(), first.Pixels());
}

// Threads decode and shrink pictures side by side, each on a face of its own, while the font
// is let go under them: every lookup still gets the picture one thread alone gets.
TEST(ArtPainter, EmojiLookedUpFromManyThreadsAtOnceAreThoseOneThreadGets) {
    struct Ask {
        const char* emoji;
        int height;
    };
    const Ask asks[] = {{"🦴", 70}, {"🧪", 62},        {"🦴", 0},
                        {"⚡", 36},    {"🧑‍🌾", 40}, {"🟥", 70}};
    ArtFonts alone;
    std::vector<std::vector<std::uint32_t>> expected;
    for (const Ask& ask : asks) {
        const EmojiLookup lookup = alone.Emoji(ask.emoji, ask.height);
        ASSERT_NE(lookup.picture, nullptr) << ask.emoji << ": " << lookup.error;
        expected.push_back(lookup.picture->pixels);
    }
    ArtFonts shared;
    std::vector<std::string> failures(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round) {
                for (std::size_t i = 0; i < std::size(asks); ++i) {
                    const Ask& ask = asks[(i + t) % std::size(asks)];
                    const EmojiLookup lookup = shared.Emoji(ask.emoji, ask.height);
                    if (!lookup.picture ||
                        lookup.picture->pixels != expected[(i + t) % std::size(asks)]) {
                        failures[t] += std::string(ask.emoji) + " ";
                    }
                }
                if (t == 0) shared.ReleaseEmoji();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(ArtPainter, MissingFontsLeaveTheirLayersOutAndAreLoggedOnce) {
    LogCapture log;
    ArtSettings settings;
    settings.textFont = "/no/such/font.ttf";
    settings.emojiFont = "/no/such/emoji.ttf";
    ArtFonts fonts(settings);
    const char* descriptor = R"({"size": [32, 32], "layers": [
        {"shape": "rect", "fill": "#102030"},
        {"shape": "text", "text": "7", "size": 20},
        {"shape": "emoji", "emoji": "🤖"}]})";
    for (int run = 0; run < 2; ++run) {
        ArtPaintReport report;
        const Image image = Draw(fonts, descriptor, &report);
        EXPECT_EQ(image.PixelAt(16, 16), (Color{0x10, 0x20, 0x30, 255}));
        ASSERT_EQ(report.leftOut.size(), 2u);
        EXPECT_EQ(report.leftOut[0].member, "layers[1]");
        EXPECT_EQ(report.leftOut[1].member, "layers[2]");
        EXPECT_TRUE(report.leftOut[0].fontMissing && report.leftOut[1].fontMissing);
        fonts.ReleaseEmoji();
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[ArtFonts] No text font at /no/such/font.ttf: text layers are left out",
                  "[ArtFonts] No emoji font at /no/such/emoji.ttf: emoji layers are left out"}));
}

TEST(ArtPainter, TextIsCentredOnItsInkWithItsOutlineAround) {
    ArtFonts fonts;
    const Image image = Draw(fonts, R"({"size": [60, 60], "layers": [
        {"shape": "text", "text": "I", "rect": [0, 0, 60, 60], "size": 40, "bold": true,
         "color": "#FFFFFF", "outline": {"color": "#FF0000", "width": 3}}]})");
    EXPECT_EQ(image.PixelAt(30, 30), (Color{255, 255, 255, 255})) << "the bar's middle";
    int left = 60, right = 0;
    for (int x = 0; x < 60; ++x) {
        if (image.PixelAt(x, 30).a == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_LE(std::abs((left + right) / 2 - 30), 1) << left << ".." << right;
    EXPECT_TRUE(Reddish(image.PixelAt(left + 1, 30))) << "the outline around the fill";
}

TEST(ArtPainter, TheSpriteLoaderLogsLeftOutLayersWithTheSpritesAddress) {
    LogCapture log;
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / "twice.json";
    std::ofstream(file)
        << R"({"size": [16, 16], "layers": [{"shape": "emoji", "emoji": "🤖🤖"}]})";
    ArtFonts fonts;
    ASSERT_TRUE(LoadSpriteFile(file, "art/twice", fonts));
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning)[0].rfind("[SpriteAssets] art/twice: layers[0] left out: "), 0u)
        << log.Texts(LogLevel::Warning)[0];
}

}  // namespace
}  // namespace Platform
