// Texts fit their labels in both languages: no word is cut between characters, no number is
// left alone on a line, no wrapped text stands taller than its box, no text runs to the sides
// of its badge or button and no one-line text is wider than its box. The screens shown also
// find every term they ask for.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "platform/async/Forget.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/LabelFit.h"
#include "tests/support/Support.h"
#include "ui/screens/BaseScreen.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace Bunker {
namespace {

using namespace ZazeZode;

TEST(LabelFitTest, NoShownLabelCutsAWordOverflowsOrLacksATermInEitherLanguage) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const auto screens = game.Resolve<Core::IScreenSystem>();
    const auto localization = game.Resolve<Core::ILocalizationManager>();
    const auto quests = game.Resolve<Tarnwell::Game::Economy::FeatsMilestoneManager>();
    ASSERT_TRUE(screens && localization && quests);
    // Done quests show their claim buttons.
    for (const auto& feat : quests->Feats()) quests->CompleteFeat(feat);

    const struct {
        const char* name;
        const Core::ScreenKey& key;
    } shown[] = {
        {"quests", Game::ScreenKeys::AlertOrder::Feats},
        {"store", Game::ScreenKeys::MainOrder::Store},
        {"energy production", Game::ScreenKeys::AlertOrder::EnergyProduction},
        {"settings", Modules::Settings::SettingsModuleScreenKeys::AlertOrder::Settings},
    };
    for (const char* language : {"en", "ru"}) {
        localization->SetLanguage(language);
        game.Frames(3);
        // The main screen's quest strip, under whatever opens above it.
        const auto* main = game.Current<UI::BaseScreen>();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(LoneNumberLabels(main->GetNode()), std::vector<std::string>{})
            << "main screen in " << language;
        EXPECT_EQ(CrampedLabels(main->GetNode()), std::vector<std::string>{})
            << "main screen in " << language;
        EXPECT_EQ(WideLabels(main->GetNode()), std::vector<std::string>{})
            << "main screen in " << language;
        for (const auto& screen : shown) {
            Platform::Forget(screens->ShowScreen(screen.key, true));
            UI::BaseScreen* current = nullptr;
            ASSERT_TRUE(game.StepUntil([&] {
                current = game.Current<UI::BaseScreen>();
                return current != nullptr && current->ScreenKey() == screen.key;
            })) << screen.name;
            game.Frames(20);
            EXPECT_EQ(CutLabels(current->GetNode()), std::vector<std::string>{})
                << screen.name << " in " << language;
            EXPECT_EQ(LoneNumberLabels(current->GetNode()), std::vector<std::string>{})
                << screen.name << " in " << language;
            EXPECT_EQ(OverflowingLabels(current->GetNode()), std::vector<std::string>{})
                << screen.name << " in " << language;
            EXPECT_EQ(CrampedLabels(current->GetNode()), std::vector<std::string>{})
                << screen.name << " in " << language;
            EXPECT_EQ(WideLabels(current->GetNode()), std::vector<std::string>{})
                << screen.name << " in " << language;
            Platform::Forget(screens->CloseScreen(screen.key, true));
            ASSERT_TRUE(game.StepUntil([&] { return !screens->IsProcessing(); }));
            game.Frames(3);
        }
    }
    // A text grown past its box is told, though nothing is drawn behind it.
    auto* main = game.Current<UI::BaseScreen>();
    ASSERT_NE(main, nullptr);
    Platform::Node* level = main->GetNode().Find("Info/Container/BunkerProgress/Level/Text");
    ASSERT_NE(level, nullptr);
    auto* label = level->GetComponent<Platform::TextLabel>();
    label->SetText("Уровень 1000000");
    game.Frames(2);
    EXPECT_EQ(WideLabels(main->GetNode()),
              std::vector<std::string>{TestSupport::PathOf(*level) + ": \"Уровень 1000000\""});
    // A title moved onto the panel beside it, whose side its text then starts at, is told:
    // the panel is its sibling, not a picture on its parent.
    const Core::ScreenKey& production = Game::ScreenKeys::AlertOrder::EnergyProduction;
    Platform::Forget(screens->ShowScreen(production, true));
    UI::BaseScreen* energies = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
        energies = game.Current<UI::BaseScreen>();
        return energies != nullptr && energies->ScreenKey() == production;
    }));
    game.Frames(20);
    Platform::Node* title = energies->GetNode().Find("Panel/List/EnergyOne/ProducersTitle");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->Parent()->GetComponent<Platform::CanvasImage>(), nullptr);
    EXPECT_EQ(CrampedLabels(*title->Parent()), std::vector<std::string>{});
    Platform::RectTransform* box = title->GetRectTransform();
    box->SetAnchoredPosition({box->AnchoredPosition().x, box->AnchoredPosition().y - 40});
    game.Frames(2);
    EXPECT_EQ(CrampedLabels(*title->Parent()),
              std::vector<std::string>{TestSupport::PathOf(*title) + ": \"" +
                                       title->GetComponent<Platform::TextLabel>()->Text() + "\""});

    std::vector<std::string> untranslated;
    for (const Platform::LogLine& line : log.Lines()) {
        if (line.text.find("Missing translation") != std::string::npos) {
            untranslated.push_back(line.text);
        }
    }
    EXPECT_EQ(untranslated, std::vector<std::string>{});
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace Bunker
