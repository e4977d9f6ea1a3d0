#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/text/TextLayout.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

std::string LineText(const TextLine& line) {
    std::string text;
    for (const TextRun& run : line.runs) text += run.text;
    return text;
}

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) lines.push_back(LineText(line));
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    FontLibrary fonts_;
    TextLayouter layouter_{fonts_};

    float Width(std::string_view text, int size = 20) {
        return static_cast<float>(fonts_.Get(FontStyle::Regular, size)->MeasureWidth(text));
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthInLatinAndCyrillic) {
    ASSERT_TRUE(fonts_.IsReady());
    TextLayoutSettings settings;
    settings.fontSize = 20;
    for (const char* words : {"one two six", "один два три"}) {
        const std::string text = words;
        const std::size_t second = text.find(' ', text.find(' ') + 1);
        settings.boxWidth = Width(text.substr(0, second)) + 2.0f;
        const TextLayout layout = layouter_.Layout(text, settings);
        ASSERT_EQ(layout.lines.size(), 2u) << words;
        EXPECT_EQ(LineText(layout.lines[0]), text.substr(0, second)) << "trailing space dropped";
        EXPECT_EQ(LineText(layout.lines[1]), text.substr(second + 1));
        EXPECT_LE(layout.width, settings.boxWidth);
        EXPECT_GT(layout.lines[1].y, layout.lines[0].y);
    }
}

TEST_F(TextLayoutTest, NoBreakSpansHardBreaksAndOverlongWords) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.boxWidth = Width("aaaa bbbb") + 1.0f;
    EXPECT_EQ(Lines(layouter_.Layout("aaaa <nobr>bbbb cccc</nobr> dd", settings)),
              (std::vector<std::string>{"aaaa", "bbbb cccc", "dd"}));
    EXPECT_EQ(Lines(layouter_.Layout("a\nb<br>c", settings)),
              (std::vector<std::string>{"a", "b", "c"}));
    settings.boxWidth = Width("ЖЖЖ") + 1.0f;
    const std::vector<std::string> cut = Lines(layouter_.Layout("ЖЖЖЖЖЖЖ", settings));
    EXPECT_EQ(cut, (std::vector<std::string>{"ЖЖЖ", "ЖЖЖ", "Ж"})) << "cut between characters";
    settings.wrap = false;
    EXPECT_EQ(layouter_.Layout("aaaa bbbb cccc", settings).lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBoxAndColoursRuns) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.boxWidth = 300.0f;
    settings.boxHeight = 100.0f;
    settings.color = Color{1, 2, 3, 255};
    settings.horizontal = HorizontalAlignment::Right;
    settings.vertical = VerticalAlignment::Bottom;
    const TextLayout right = layouter_.Layout("ab <color=#FF0000>cd</color>", settings);
    ASSERT_EQ(right.lines.size(), 1u);
    const TextLine& line = right.lines[0];
    ASSERT_EQ(line.runs.size(), 2u);
    EXPECT_NEAR(line.runs.back().x + line.runs.back().width, 300.0f, 0.01f);
    EXPECT_NEAR(line.y + right.height, 100.0f, 0.01f);
    EXPECT_EQ(line.runs[0].color, (Color{1, 2, 3, 255}));
    EXPECT_EQ(line.runs[1].color, (Color{255, 0, 0, 255}));

    settings.horizontal = HorizontalAlignment::Center;
    settings.vertical = VerticalAlignment::Middle;
    const TextLayout centred = layouter_.Layout("ab", settings);
    EXPECT_NEAR(centred.lines[0].runs[0].x * 2 + centred.width, 300.0f, 0.01f);
    EXPECT_NEAR(centred.lines[0].y * 2 + centred.height, 100.0f, 0.01f);
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedText) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.boxWidth = 10.0f;
    const TextSize size = layouter_.PreferredSize("Привет, world", settings);
    EXPECT_FLOAT_EQ(size.width, Width("Привет, world"));
    EXPECT_FLOAT_EQ(size.height, static_cast<float>(fonts_.Get(FontStyle::Regular, 20)->Height()));
    const TextSize two = layouter_.PreferredSize("a\nb", settings);
    EXPECT_GT(two.height, size.height);
    EXPECT_EQ(layouter_.PreferredSize("", settings).width, 0.0f);
    // Bold text is wider than regular text of the same size.
    EXPECT_GT(layouter_.PreferredSize("<b>Bunker</b>", settings).width,
              layouter_.PreferredSize("Bunker", settings).width);
    // A label asked to be bold is bold as plain text too, its tags still read as text.
    TextLayoutSettings bold = settings;
    bold.bold = true;
    EXPECT_FLOAT_EQ(layouter_.PreferredSize("Bunker", bold).width,
                    layouter_.PreferredSize("<b>Bunker</b>", settings).width);
    bold.richText = false;
    EXPECT_FLOAT_EQ(layouter_.PreferredSize("Bunker", bold).width,
                    layouter_.PreferredSize("<b>Bunker</b>", settings).width);
    EXPECT_GT(layouter_.PreferredSize("<b>Bunker</b>", bold).width,
              layouter_.PreferredSize("Bunker", bold).width);
}

// A file that is missing, empty or not a font: reported once, naming it, and no text.
TEST(FontLibrary, AFontThatDoesNotOpenIsReportedOnceAndLaysOutNothing) {
    TestSupport::TempDir folder;
    std::ofstream(folder.Path() / "empty.ttf");
    std::ofstream(folder.Path() / "text.ttf") << "not a font at all";
    for (const std::filesystem::path& file :
         {std::filesystem::path("/no/such/font.ttf"), folder.Path() / "empty.ttf",
          folder.Path() / "text.ttf"}) {
        SCOPED_TRACE(file.string());
        LogCapture log;
        FontLibrary fonts(TextSettings{file, "/no/such/bold.ttf"});
        EXPECT_FALSE(fonts.IsReady());
        TextLayouter layouter(fonts);
        EXPECT_TRUE(layouter.Layout("text", TextLayoutSettings{}).lines.empty());
        EXPECT_TRUE(layouter.Layout("<b>more</b>", TextLayoutSettings{}).lines.empty());
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Cannot open the font " + file.string() + ": "),
                  std::string::npos);
    }
}

// More sizes of a style than the library keeps faces for: a face resized to a size, also back
// to one it had, measures and draws as a face opened at that size.
TEST(FontLibrary, AFaceResizedMeasuresAndDrawsAsOneOpenedAtTheSize) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.IsReady());
    const std::vector<int> sizes = {13, 22, 36, 13, 56, 22, 11};
    ASSERT_GT(sizes.size(), FontLibrary::kFacesPerStyle + 2);
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        for (const int size : sizes) {
            const Font* font = fonts.Get(style, size);
            FontLibrary fresh;
            const Font* opened = fresh.Get(style, size);
            ASSERT_NE(font, nullptr);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(font->PixelSize(), size);
            EXPECT_EQ(font->Height(), opened->Height()) << size;
            EXPECT_EQ(font->LineSkip(), opened->LineSkip()) << size;
            EXPECT_EQ(font->MeasureWidth("Бункер AVAW fi"), opened->MeasureWidth("Бункер AVAW fi"))
                << size;
            const Image drawn = font->Render("Бункер AVAW fi", Color{20, 200, 90, 255});
            const Image expected = opened->Render("Бункер AVAW fi", Color{20, 200, 90, 255});
            ASSERT_EQ(drawn.Width(), expected.Width()) << size;
            ASSERT_EQ(drawn.Height(), expected.Height()) << size;
            EXPECT_TRUE(drawn.Pixels() == expected.Pixels()) << size;
        }
    }
}

// The faces of every size read the same file; each measures as its size asks, and one
// library closing leaves another's faces of the file working.
TEST(FontLibrary, FacesOfManySizesShareTheirFile) {
    auto first = std::make_unique<FontLibrary>();
    FontLibrary second;
    ASSERT_TRUE(first->IsReady());
    int last = 0;
    for (int size : {8, 16, 24, 48}) {
        const Font* font = first->Get(FontStyle::Regular, size);
        ASSERT_NE(font, nullptr);
        const int width = font->MeasureWidth("Bunker");
        EXPECT_GT(width, last);
        last = width;
        EXPECT_EQ(second.Get(FontStyle::Regular, size)->MeasureWidth("Bunker"), width);
    }
    const int bold = first->Get(FontStyle::Bold, 24)->MeasureWidth("Bunker");
    first.reset();
    EXPECT_EQ(second.Get(FontStyle::Bold, 24)->MeasureWidth("Bunker"), bold);
}

}  // namespace
}  // namespace Platform
