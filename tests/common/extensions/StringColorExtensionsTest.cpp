#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/extensions/StringColorExtensions.h"
#include "platform/log/LogCapture.h"

using namespace ZazeZode::Common;

namespace {
struct Rgba {
    float r, g, b, a;
};
const Rgba Red{1, 0, 0, 1};
}  // namespace

TEST(ColorExtensions, ToHexScalesAndClampsChannels) {
    EXPECT_EQ(ColorExtensions::ToHex(Rgba{1, 0, 0.5f, 0.2f}), "#FF0080");
    EXPECT_EQ(ColorExtensions::ToHex(Rgba{0.2f, 0.4f, 1, 1}), "#3366FF");
    EXPECT_EQ(ColorExtensions::ToHex(Rgba{2, -1, 0.0f / 0.0f, 1}), "#FF0000");
}

TEST(StringColorExtensions, PatternsEscapeTheMarker) {
    EXPECT_EQ(StringColorExtensions::GetRegex("*"), "\\*([^\\*]*)\\*");
    EXPECT_EQ(StringColorExtensions::GetRegexWithWord("#"),
              "(?:\\b(\\w+)([^\\s]+)\\s*)?\\#([^\\#]*)\\#");
}

TEST(StringColorExtensions, ColoursAndUnmarksEverySpan) {
    EXPECT_EQ(StringColorExtensions::AddColor("Tap *here* and *there*", Red, "*"),
              "Tap <color=#FF0000>here</color> and <color=#FF0000>there</color>");
    EXPECT_EQ(StringColorExtensions::IgnoreColor("Tap *here* and *there*", "*"),
              "Tap here and there");
    EXPECT_EQ(StringColorExtensions::IgnoreColor("no *closing", "*"), "no *closing");
    EXPECT_EQ(StringColorExtensions::SetColor("all", Red), "<color=#FF0000>all</color>");
}

TEST(StringColorExtensions, MarkersOfEveryKindAreLiterals) {
    struct Case {
        std::string marker;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"##", "a ##b## c", "a b c"},
        {"]", "a ]b] c", "a b c"},
        {"[", "a [b[ c", "a b c"},
        {"\\", "a \\b\\ c", "a b c"},
        {"^", "a ^b^ c", "a b c"},
        {"-", "a -b- c", "a b c"},
        {"$", "$5$ each", "5 each"},
        {"~", "~x~", "x"},
        {"q", "aqbqc", "abc"},
        {"§", "a §б§ c", "a б c"},
        {"<>", "x <a>b<> y", "x <a>b<> y"},  // inner text may not hold marker characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringColorExtensions::IgnoreColor(c.text, c.marker), c.expected)
            << "marker " << c.marker;
    }
}

TEST(StringColorExtensions, DontBrakeKeepsTheWordBeforeTheSpan) {
    EXPECT_EQ(StringColorExtensions::DontBrake("Tap the *button* now", "*", false),
              "Tap <nobr>the button</nobr> now");
    EXPECT_EQ(StringColorExtensions::DontBrake("Tap the   *button*", "*", true),
              "Tap <nobr>the *button*</nobr>");
    EXPECT_EQ(StringColorExtensions::DontBrake("*Go* on", "*", false), "<nobr>Go</nobr> on");
    EXPECT_EQ(StringColorExtensions::DontBrake("Нажми *здесь*", "*", false),
              "<nobr>Нажми здесь</nobr>");
    EXPECT_EQ(StringColorExtensions::DontBrake("a *x*", "*", false), "a <nobr>x</nobr>")
        << "a one-letter word cannot fill both word groups";
}

TEST(StringColorExtensions, EmptyMarkerMarksNothing) {
    Platform::LogCapture log;
    EXPECT_EQ(StringColorExtensions::AddColor("plain *text*", Red, ""), "plain *text*");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[StringColorExtensions]"));
}
