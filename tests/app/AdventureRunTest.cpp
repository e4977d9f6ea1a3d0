// The adventure played in the whole program headless: from the main screen's adventure button
// to the adventures screen (its strip, number and chests), a chest explained, the battle with
// its speed toggle, the chest after the win taken once, the end-of-battle screen, and back to
// the game scene; the won level is in the save a second start reads.

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/AdventureChestInfoScreen.h"
#include "game/battle/screens/AdventureLevelsController.h"
#include "game/battle/screens/AdventuresScreen.h"
#include "game/battle/screens/ChestChancesInfoScreen.h"
#include "game/battle/screens/CurrentLevelStateController.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/views/BattleScreen.h"
#include "game/battle/views/ChestForBattleScreen.h"
#include "game/battle/views/ChooseBattleScreen.h"
#include "game/battle/views/EndBattleScreen.h"
#include "game/battle/world/BattleController.h"
#include "game/battle/world/components/BattleTags.h"
#include "game/battle/world/components/Damage.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/chest/ChestScreen.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Battle;
using Tarnwell::Game::Managers::Battle::BattleManager;
using Tarnwell::Game::Managers::Battle::BattleResult;
using Tarnwell::Game::Managers::Battle::BattleState;
using Tarnwell::Game::Managers::Battle::EquipmentsManager;
using Tarnwell::Game::UI::Equipments::EquipmentsScreen;

// Errors of screens other engineers have not built yet, which the start shows.
// Screens not built yet: the new chain's and, on the second launch, the time away's.
bool Expected(const Platform::LogLine& line) {
    if (line.text.find("not found in config or cache on show") == std::string::npos) return false;
    for (const ZazeZode::Core::ScreenKey& key :
         {ZazeZode::Game::ScreenKeys::AlertOrder::NewChain,
          ZazeZode::Game::ScreenKeys::OfflineIncome::OfflineAlert}) {
        if (line.text.find(key.ToString()) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> Errors(const Platform::LogCapture& log) {
    std::vector<std::string> errors;
    for (const Platform::LogLine& line : log.Lines()) {
        if (line.level == Platform::LogLevel::Error && !Expected(line)) errors.push_back(line.text);
    }
    return errors;
}

Platform::Node& NodeOf(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
    Platform::Node* node = screen.View().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

void SetLanguage(HeadlessGame& game, const std::string& code) {
    game.Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage(code);
    game.Frames(2);
}

// The screen shown now as "<name>_en" and "<name>_ru", its texts fitting in both; back in
// English. What the screen filled in as it opened keeps the language it had then.
void ShootBoth(HeadlessGame& game, const std::string& name, std::size_t minColours = 400) {
    for (const char* language : {"en", "ru"}) {
        SetLanguage(game, language);
        game.Shot(name + "_" + language, minColours);
        game.ExpectShownTextsFit(name + "_" + language);
    }
    SetLanguage(game, "en");
}

TEST(AdventureRunTest, TheAdventureIsFoughtFromTheMainScreenAndTheWonLevelIsSaved) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    {
        HeadlessGame game(data.Path());
        ASSERT_TRUE(game.Started());
        auto equipments = game.Resolve<EquipmentsManager>();
        for (int piece = 0; piece < 6; ++piece) {
            equipments->GenerateEquipment();
            equipments->SetEquipment();
        }
        // From the main screen's bar to the hero, whose battle button leads to the choice of
        // battle and on to the adventure.
        game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
            ZazeZode::Game::OpenConditionKeys::Meta);
        auto* main = game.Current<Tarnwell::Game::UI::Main::MainScreen>();
        ASSERT_NE(main, nullptr);
        game.Tap(NodeOf(*main, "BottomBar/Hero"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
        game.Frames(10);
        game.Tap(NodeOf(*game.Current<EquipmentsScreen>(), "Bottom/Battle"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<ChooseBattleScreen>() != nullptr; }));
        game.Frames(10);
        ShootBoth(game, "choose_battle", 150);
        game.Tap(NodeOf(*game.Current<ChooseBattleScreen>(), "Adventure"));

        // The adventures screen at level 1: the first item is current and enlarged, the rest
        // locked with their enemies' heads; the slider at the start.
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<AdventuresScreen>() != nullptr; }));
        game.Frames(20);
        AdventuresScreen* adventures = game.Current<AdventuresScreen>();
        auto* strip = NodeOf(*adventures, "Strip").GetComponent<AdventureLevelsController>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetLevels(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        LevelItemController* first = strip->levelItems[0].Get();
        EXPECT_EQ(first->State(), LevelState::Current);
        EXPECT_EQ(strip->levelItems[1]->State(), LevelState::Uncomplete);
        const float enlarged = NodeOf(*adventures, "Strip/Item0/Current")
                                   .GetComponent<CurrentLevelStateController>()
                                   ->scale;
        EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, enlarged);
        EXPECT_TRUE(NodeOf(*adventures, "Strip/Item1/Locked").ActiveSelf());
        EXPECT_FALSE(NodeOf(*adventures, "Strip/Item1/Current").ActiveSelf());
        EXPECT_FLOAT_EQ(strip->slider->Value(), 0.0f);
        EXPECT_EQ(
            NodeOf(*adventures, "Location/Number").GetComponent<Platform::TextLabel>()->Text(),
            "1");
        game.Shot("adventures_en");
        game.ExpectShownTextsFit("adventures_en");
        SetLanguage(game, "ru");
        game.Shot("adventures_ru");
        game.ExpectShownTextsFit("adventures_ru");
        SetLanguage(game, "en");

        // The free chest explained, opened in each language (its rows are filled as it opens):
        // its rows by rarity and the level's energies, and a rarity's items from its row's
        // button; closed fast.
        for (const std::string language : {"en", "ru"}) {
            SetLanguage(game, language);
            game.Tap(NodeOf(*adventures, "Chests/Free/Info"));
            ASSERT_TRUE(game.StepUntil(
                [&] { return game.Current<AdventureChestInfoScreen>() != nullptr; }));
            AdventureChestInfoScreen* info = game.Current<AdventureChestInfoScreen>();
            EXPECT_EQ(info->chestBattleRewardItem->RarityRows().size(), 4U);
            EXPECT_EQ(info->chestBattleRewardItem->EnergyRewards().size(), 1U);
            game.Shot("adventure_chest_info_" + language, 100);
            game.ExpectShownTextsFit("adventure_chest_info_" + language);
            game.Tap(*info->chestBattleRewardItem->RarityRows()[1]->GetNode().Find("Info"));
            ASSERT_TRUE(
                game.StepUntil([&] { return game.Current<ChestChancesInfoScreen>() != nullptr; }));
            game.Frames(20);
            game.Shot("chest_chances_info_" + language, 100);
            game.ExpectShownTextsFit("chest_chances_info_" + language);
            game.Tap(NodeOf(*game.Current<ChestChancesInfoScreen>(), "Shade"));
            ASSERT_TRUE(game.StepUntil(
                [&] { return game.Current<AdventureChestInfoScreen>() != nullptr; }));
            game.Tap(NodeOf(*info, "Shade"));
            ASSERT_TRUE(
                game.StepUntil([&] { return game.Current<AdventuresScreen>() != nullptr; }));
        }
        SetLanguage(game, "en");

        // The battle, at double speed after one press of the toggle.
        game.Tap(NodeOf(*adventures, "Battle"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<BattleScreen>() != nullptr; }));
        BattleScreen* battle = game.Current<BattleScreen>();
        EXPECT_EQ(battle->speedText->Text(), "1X");
        game.Tap(NodeOf(*battle, "Speed"));
        EXPECT_EQ(battle->speedText->Text(), "2X");
        EXPECT_FLOAT_EQ(game.Resolve<BattleState>()->BattleSpeed(), 2.0f);
        game.Frames(30);
        game.Shot("battle_en", 100);
        SetLanguage(game, "ru");
        game.Shot("battle_ru", 100);
        SetLanguage(game, "en");
        // The hero strikes hard enough to win at its first hit.
        auto scenes = game.Resolve<Platform::SceneManager>();
        auto* controller =
            scenes->FindSceneByBuildIndex(2)->Root(0).GetComponent<BattleController>();
        ASSERT_TRUE(controller->IsRunning());
        for (Platform::Entity ally :
             controller->World()->CreateFilter().With<Components::AllyTag>().Build()) {
            ally.Get<Components::Damage>().value = 100000.0f;
        }

        // The win: the free chest is taken once, whatever is pressed after.
        ASSERT_TRUE(
            game.StepUntil([&] { return game.Current<ChestForBattleScreen>() != nullptr; }));
        ChestForBattleScreen* chests = game.Current<ChestForBattleScreen>();
        ShootBoth(game, "chest_for_battle", 100);
        EXPECT_EQ(chests->freeChestItem->RarityRows().size(), 4U);
        chests->takeFreeChestButton->SimulateClick();
        chests->takeFreeChestButton->SimulateClick();
        chests->takeAdsChestButton->button->SimulateClick();
        using Tarnwell::Game::UI::ChestScreen;
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<ChestScreen>() != nullptr; }));
        ChestScreen* chest = game.Current<ChestScreen>();
        Platform::Node& ok = NodeOf(*chest, "Ok");
        ASSERT_TRUE(game.StepUntil([&] { return ok.ActiveSelf(); }));
        game.Tap(ok);
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<EndBattleScreen>() != nullptr; }));
        EndBattleScreen* end = game.Current<EndBattleScreen>();
        EXPECT_EQ(end->Result(), BattleResult::Win);
        EXPECT_TRUE(end->winContainer->ActiveSelf());
        EXPECT_FALSE(end->loseContainer->ActiveSelf());
        game.Frames(10);
        ShootBoth(game, "end_battle", 100);
        EXPECT_EQ(game.Resolve<BattleState>()->Level(), 0) << "booked only when the screen is left";

        // Leaving books the win and goes back to the game scene.
        game.Tap(NodeOf(*end, "Close"));
        ASSERT_TRUE(game.StepUntil([&] {
            return game.Current<ZazeZode::UI::BaseScreen>() != nullptr &&
                   game.Current<ZazeZode::UI::BaseScreen>()->ScreenKey() ==
                       ZazeZode::Game::ScreenKeys::MainOrder::Equipments;
        }));
        EXPECT_EQ(scenes->FindSceneByBuildIndex(2), nullptr);
        EXPECT_EQ(game.Resolve<BattleState>()->Level(), 1);
        game.Quit();
    }
    {
        HeadlessGame again(data.Path());
        ASSERT_TRUE(again.Started());
        EXPECT_EQ(again.Resolve<BattleState>()->Level(), 1) << "the won level was saved";
        EXPECT_EQ(again.Resolve<BattleManager>()->LevelData()->Level, 2);
        again.Quit();
    }
    EXPECT_EQ(Errors(log), std::vector<std::string>());
}

}  // namespace
}  // namespace Bunker
