// The hero's equipment screens in the program's composition, headless: the main screen's
// bottom bar opens the equipment screen once the adventure is open, a summon pays a rocket and
// brings the new item, which is put on; its slot opens the item's info, the airdrop button the
// summon upgrade, and a new hero level its celebration. Each stage is written as a screenshot, in
// English and in Russian, into screenshots/ of the test's working folder (BUNKER_SCREENSHOTS
// overrides it).

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/screens/equipments/EquipmentInfoScreen.h"
#include "game/battle/screens/equipments/EquipmentsLevelUpScreen.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/screens/equipments/GenerateEquipmentController.h"
#include "game/battle/screens/equipments/NewEquipmentScreen.h"
#include "game/battle/screens/equipments/SummonUpgradeScreen.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/canvas/TextLabel.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using namespace Tarnwell::Game::UI::Equipments;
using Tarnwell::Game::Data::Equipments::EquipmentsType;

Platform::Node& Find(UI::BaseScreen& screen, const std::string& path) {
    Platform::Node* node = screen.GetNode().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

std::string LabelText(UI::BaseScreen& screen, const std::string& path) {
    auto* label = Find(screen, path).GetComponent<Platform::TextLabel>();
    return label != nullptr ? label->Text() : std::string();
}

float MiddleX(const Platform::Node& node) {
    const auto corners = node.GetRectTransform()->GetWorldCorners();
    return (corners[0].x + corners[2].x) / 2;
}

// The screens once through, in one language, with shots named after it.
void WalkTheScreens(HeadlessGame& game, const std::string& language) {
    const auto equipments = game.Resolve<Tarnwell::Game::Managers::Battle::EquipmentsManager>();
    const auto currencies = game.Resolve<Core::ICurrencyManager>();
    ASSERT_TRUE(equipments && currencies);

    auto* main = game.Current<Tarnwell::Game::UI::Main::MainScreen>();
    ASSERT_NE(main, nullptr);
    game.Tap(Find(*main, "BottomBar/Hero"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
    game.Frames(20);
    EquipmentsScreen& screen = *game.Current<EquipmentsScreen>();
    game.Shot("equipments_" + language);
    game.ExpectShownTextsFit("equipments_" + language);

    // One rocket, one airdrop, the new item's screen over it.
    const double rockets = currencies->GetAmount(Game::CurrencyKeys::Rocket);
    game.Tap(Find(screen, "Bottom/Summon"));
    EXPECT_DOUBLE_EQ(currencies->GetAmount(Game::CurrencyKeys::Rocket), rockets - 1);
    ASSERT_NE(equipments->GeneratedEquipment(), nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<NewEquipmentScreen>() != nullptr; }));
    game.Frames(40);
    game.Shot("new_equipment_" + language);
    game.ExpectShownTextsFit("new_equipment_" + language);
    NewEquipmentScreen& choice = *game.Current<NewEquipmentScreen>();
    // Nothing worn yet: the lone card and its button stand in the middle, not where the
    // hidden worn card's neighbours would be.
    for (const char* path : {"Cards/New", "Buttons/Confirm"}) {
        EXPECT_NEAR(MiddleX(Find(choice, path)), MiddleX(choice.GetNode()), 1.0F) << path;
    }
    const auto pending = equipments->GeneratedEquipment();
    game.Tap(Find(choice, "Buttons/Confirm"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
    auto* summon = Find(screen, "Bottom").GetComponent<GenerateEquipmentController>();
    ASSERT_NE(summon, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return !summon->IsActive(); }));
    game.Frames(10);
    game.Shot("equipments_worn_" + language);
    game.ExpectShownTextsFit("equipments_worn_" + language);

    // The worn item's slot opens its info.
    EquipmentsType slot = EquipmentsType::Head;
    for (EquipmentsType type : Tarnwell::Game::Data::Equipments::AllEquipmentsTypes) {
        if (equipments->GetEquipment(type) == pending) slot = type;
    }
    ASSERT_EQ(equipments->GetEquipment(slot), pending);
    game.Tap(Find(screen, "Slots/" + std::string(EquipmentsTypeName(slot))));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentInfoScreen>() != nullptr; }));
    game.Frames(20);
    game.Shot("equipment_info_" + language);
    game.ExpectShownTextsFit("equipment_info_" + language);
    game.Tap(Find(*game.Current<EquipmentInfoScreen>(), "Panel/Back"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));

    game.Tap(Find(screen, "Bottom/Upgrade"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<SummonUpgradeScreen>() != nullptr; }));
    game.Frames(20);
    game.Shot("summon_upgrade_" + language);
    game.ExpectShownTextsFit("summon_upgrade_" + language);
    game.Tap(Find(*game.Current<SummonUpgradeScreen>(), "Panel/Close"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));

    // Enough experience for a level: the alert opens over the equipment screen.
    const auto hero = game.Resolve<Tarnwell::Game::Managers::Battle::HeroManager>();
    hero->AddProgress(static_cast<int>(hero->TargetProgress()));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsLevelUpScreen>() != nullptr; }));
    game.Frames(60);
    EquipmentsLevelUpScreen& levelUp = *game.Current<EquipmentsLevelUpScreen>();
    EXPECT_EQ(levelUp.levelText->Text(), std::to_string(hero->Level() + 1));
    game.Shot("equipments_level_up_" + language);
    game.ExpectShownTextsFit("equipments_level_up_" + language);
    game.Tap(Find(levelUp, "Background"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
}

TEST(EquipmentScreensTest, TheMainScreenLeadsToEveryEquipmentScreenInBothLanguages) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const auto localization = game.Resolve<Core::ILocalizationManager>();
    const auto currencies = game.Resolve<Core::ICurrencyManager>();
    ASSERT_TRUE(localization && currencies);
    currencies->AddCurrency(Game::CurrencyKeys::Rocket, 5);
    currencies->AddCurrency(Game::CurrencyKeys::Hard, 500);
    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::Meta);

    localization->SetLanguage("en");
    game.Frames(5);
    WalkTheScreens(game, "en");
    EquipmentsScreen& screen = *game.Current<EquipmentsScreen>();
    EXPECT_EQ(LabelText(screen, "Top/Title"), "Equipment");

    // Back to the main screen through the bar, then the same walk in Russian.
    game.Tap(Find(screen, "BottomBar/Main"));
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Current<Tarnwell::Game::UI::Main::MainScreen>(); }));
    localization->SetLanguage("ru");
    game.Frames(5);
    WalkTheScreens(game, "ru");
    EXPECT_EQ(LabelText(*game.Current<EquipmentsScreen>(), "Top/Title"), "Снаряжение");

    // Started, the airdrop's upgrade offers its skip and its advert. Opened in each language:
    // its rows are filled as it opens.
    for (const std::string language : {"ru", "en"}) {
        localization->SetLanguage(language);
        game.Frames(5);
        game.Tap(Find(*game.Current<EquipmentsScreen>(), "Bottom/Upgrade"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<SummonUpgradeScreen>() != nullptr; }));
        game.Frames(20);
        SummonUpgradeScreen& upgrade = *game.Current<SummonUpgradeScreen>();
        Platform::Node& active = Find(upgrade, "Panel/Active");
        if (language == "ru") game.Tap(Find(upgrade, "Panel/Inactive/Start"));
        ASSERT_TRUE(game.StepUntil([&] { return active.ActiveInHierarchy(); }));
        game.Frames(20);
        game.Shot("summon_upgrade_active_" + language);
        game.ExpectShownTextsFit("summon_upgrade_active_" + language);
        game.Tap(Find(upgrade, "Panel/Close"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
    }
    for (const Platform::LogLine& line : log.Lines()) {
        // The screens and what they draw log nothing on the way.
        for (const char* writer :
             {"Equipment", "StatItem", "AnimationState", "Skeleton", "Prefab", "Summon"}) {
            EXPECT_FALSE(line.level == Platform::LogLevel::Error &&
                         line.text.find(writer) != std::string::npos)
                << line.text;
        }
    }
}

}  // namespace
}  // namespace Bunker
