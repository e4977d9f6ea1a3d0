// The language screen: its rows, made last language first and kept between shows, and the
// two-tap choice that marks a language and then applies it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/settings/ScreenWorld.h"
#include "ui/settings/screens/LanguageScreen.h"

namespace SettingsTests {
namespace {

using ZazeZode::Modules::Settings::LanguageItem;
using ZazeZode::Modules::Settings::LanguageScreen;

class LanguageScreenTest : public ScreenWorld {
protected:
    // Set before the test body runs, so the first Open already finds three languages. English
    // stays the current one.
    LanguageScreenTest() { localization_->languages = {"en", "de", "fr"}; }

    // Keeps the container's own order, which the tests compare, so it must not be sorted here.
    static std::vector<std::string> Codes(LanguageScreen& screen) {
        std::vector<std::string> codes;
        for (const auto& [code, row] : screen.container->ActiveItems()) codes.push_back(code);
        return codes;
    }
    static LanguageItem& Row(LanguageScreen& screen, const std::string& code) {
        for (const auto& [rowCode, row] : screen.container->ActiveItems()) {
            if (rowCode == code) return *row;
        }
        // The failure is recorded without stopping the test, and since a reference has to be
        // returned, the first row takes the place of the missing one. The list must have at least
        // one active row for that.
        ADD_FAILURE() << "no row " << code;
        return *screen.container->ActiveItems().front().second;
    }
    // A tap on whichever of the row's looks is showing.
    static void Tap(LanguageItem& row) {
        // Each look has its own button, and the alpha tells which look is showing. Always clicking
        // the same button would press one the player cannot see.
        const bool selected = row.selectState->Alpha() > 0.5F;
        (selected ? row.selectButton : row.clickButton)->SimulateClick();
    }
    // The codes whose rows show the chosen look.
    static std::vector<std::string> Marked(LanguageScreen& screen) {
        std::vector<std::string> marked;
        for (const auto& [code, row] : screen.container->ActiveItems()) {
            if (row->selectState->Alpha() > 0.5F) {
                // Also checks that the two looks agree: the chosen one takes the touches and the
                // other is fully transparent.
                EXPECT_TRUE(row->selectState->BlocksRaycasts()) << code;
                EXPECT_EQ(row->unselectState->Alpha(), 0.0F) << code;
                marked.push_back(code);
            }
        }
        return marked;
    }
};

TEST_F(LanguageScreenTest, RowsAreMadeLastLanguageFirstAndKeptBetweenShows) {
    LanguageScreen& screen = Open<LanguageScreen>("LanguageScreen");
    EXPECT_EQ(Codes(screen), (std::vector<std::string>{"fr", "de", "en"}));
    EXPECT_EQ(Row(screen, "fr").languageText->Text(), "Français");
    EXPECT_TRUE(Row(screen, "en").selectMark->ActiveSelf()) << "the current language";
    EXPECT_FALSE(Row(screen, "de").selectMark->ActiveSelf());
    EXPECT_EQ(screen.languageText->Text(), "English");
    // In the list after the (hidden) template, in the order they were made.
    Platform::Node& list = *screen.container->rootItems.Get();
    EXPECT_EQ(&list.Child(1), &Row(screen, "fr").GetNode());
    EXPECT_EQ(&list.Child(3), &Row(screen, "en").GetNode());

    LanguageItem* german = &Row(screen, "de");
    Run(screen.Hide(true));
    // The list changes while the screen is hidden, and the next Prepare picks it up. The result is
    // "de", "ru" and not the reverse, because the kept German row stays in place and the new
    // Russian row is added behind it.
    localization_->languages = {"de", "ru"};
    Run(screen.Prepare());
    Run(screen.Show(true));
    EXPECT_EQ(Codes(screen), (std::vector<std::string>{"de", "ru"}));
    EXPECT_EQ(&Row(screen, "de"), german) << "a row is kept while its language is offered";
}

TEST_F(LanguageScreenTest, AFirstTapMarksASecondTapOnTheSameRowApplies) {
    LanguageScreen& screen = Open<LanguageScreen>("LanguageScreen");
    struct Step {
        const char* tap;  // a row's code, or "outside"
        std::vector<std::string> marked;
        std::string language;
    };
    // The first two steps mark "de" and then apply it. The third marks the language already in
    // use, the fourth moves the mark to "fr" without applying anything, and the tap outside clears
    // it, so "fr" then needs two taps again.
    const Step steps[] = {
        {"de", {"de"}, "en"},  {"de", {}, "de"},     {"de", {"de"}, "de"}, {"fr", {"fr"}, "de"},
        {"outside", {}, "de"}, {"fr", {"fr"}, "de"}, {"fr", {}, "fr"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        if (std::string(step.tap) == "outside") {
            screen.unselectAllButton->SimulateClick();
        } else {
            Tap(Row(screen, step.tap));
        }
        EXPECT_EQ(Marked(screen), step.marked);
        EXPECT_EQ(localization_->current, step.language);
    }
    // Seven taps give only two calls: marking, moving the mark and clearing it never reach the
    // localization.
    EXPECT_EQ(localization_->setCalls, (std::vector<std::string>{"de", "fr"}));
    EXPECT_TRUE(Row(screen, "fr").selectMark->ActiveSelf()) << "rows follow the language";
    EXPECT_FALSE(Row(screen, "en").selectMark->ActiveSelf());
}

TEST_F(LanguageScreenTest, HidingForgetsTheMark) {
    LanguageScreen& screen = Open<LanguageScreen>("LanguageScreen");
    Tap(Row(screen, "de"));
    Run(screen.Hide(true));
    Run(screen.Prepare());
    Run(screen.Show(true));
    EXPECT_TRUE(Marked(screen).empty());
    EXPECT_FALSE(screen.PendingChoice().has_value());
    // Had the mark outlived the hide, this tap would count as the second one and switch the
    // language to German.
    Tap(Row(screen, "de"));
    EXPECT_EQ(localization_->current, "en") << "one tap after a new show only marks";
}

}  // namespace
}  // namespace SettingsTests
