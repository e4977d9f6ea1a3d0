#include <gtest/gtest.h>

#include "platform/text/RichText.h"

namespace Platform {
namespace {

TEST(RichText, TagsTheGameWritesBecomeStyledSpans) {
    const Color orange{0xF6, 0xA9, 0x60, 255};
    const std::vector<TextSpan> spans = ParseRichText("<color=#F6A960>Level:</color> 12");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0], (TextSpan{"Level:", orange, false, false}));
    EXPECT_EQ(spans[1], (TextSpan{" 12", std::nullopt, false, false}));

    const std::vector<TextSpan> named = ParseRichText("Шахта <color=green>(Открыто)</color>");
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1].color, (Color{0, 255, 0, 255}));
    EXPECT_EQ(named[1].text, "(Открыто)");

    const std::vector<TextSpan> nested =
        ParseRichText("<b>a<color=#11223344>b<color=red>c</color>d</color></b><nobr>e f</nobr>");
    ASSERT_EQ(nested.size(), 5u);
    EXPECT_TRUE(nested[0].bold);
    EXPECT_EQ(nested[1].color, (Color{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(nested[2].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(nested[3].color, (Color{0x11, 0x22, 0x33, 0x44})) << "colours nest";
    EXPECT_EQ(nested[4], (TextSpan{"e f", std::nullopt, false, true}));
}

TEST(RichText, UnknownOrBrokenMarkupStaysText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"a <i>b</i>", "a <i>b</i>"},
        {"<color=#12>x</color>", "<color=#12>x"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"open <color=red", "open <color=red"},
        {"</b>stray", "stray"},
        {"x <<b>y", "x <y"},
        {"line<br>next", "line\nnext"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const TextSpan& span : ParseRichText(c.text)) shown += span.text;
        EXPECT_EQ(shown, c.shown) << c.text;
    }
}

}  // namespace
}  // namespace Platform
