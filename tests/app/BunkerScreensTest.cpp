// The board's and the bunker's information screens in the program's composition, headless:
// each is opened through the screen system as its caller opens it, drawn, checked for its
// main text and written as a screenshot, in English and in Russian, into screenshots/ of the
// test's working folder (BUNKER_SCREENSHOTS overrides it).

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/neighbours/LevelUpParams.h"
#include "game/board/model/neighbours/RadioRestoreScreenParams.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/feats/FeatsMilestoneScreen.h"
#include "game/ui/feats/MilestoneTierCompleteScreen.h"
#include "game/ui/level/LevelInfoAlert.h"
#include "game/ui/level/LevelUpAlert.h"
#include "game/ui/merchant/MerchantPurchasesScreen.h"
#include "game/ui/milestones/MilestonesScreen.h"
#include "game/ui/offline/OfflineScreen.h"
#include "game/ui/params/ItemScreenParams.h"
#include "game/ui/params/StorageScreenParams.h"
#include "game/ui/progressitems/ProgressItemDescriptionScreen.h"
#include "game/ui/progressitems/ProgressItemsInfoScreen.h"
#include "game/ui/radio/RadioRestoreScreen.h"
#include "game/ui/storages/StorageInfoScreen.h"
#include "game/ui/storages/StorageScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using ZazeZode::Game::ScreenKeys;

using Texts = HeadlessGame::Texts;

// Each test gets a game of its own in an empty data folder, since gtest builds a new fixture per
// test. SetUp starts that game and resolves the two services the tests drive by hand; anything
// else a test resolves when it needs it. Most cases then go through ShootBoth, which takes a shot
// name, a screen key, a factory for the screen's params, the path of a label and the text expected
// there in English and Russian. What a test puts into the managers before such a call decides what
// the screen shows, so the order of steps inside a test matters.
class BunkerScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data_.Path());
        // A fatal failure here keeps gtest from running the test body, so the tests use game_,
        // screens_ and localization_ without checking them again.
        ASSERT_TRUE(game_->Started());
        screens_ = game_->Resolve<Core::IScreenSystem>();
        localization_ = game_->Resolve<Core::ILocalizationManager>();
        ASSERT_TRUE(screens_ && localization_);
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    // Optional because the game is built in SetUp, where a failed start can still end the test.
    // Members are destroyed in reverse order, so the game goes before data_ and log_ and its
    // folder outlives it.
    std::optional<HeadlessGame> game_;
    std::shared_ptr<Core::IScreenSystem> screens_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
};

TEST_F(BunkerScreensTest, OfflineIncome) {
    // Two producers on the board: their rows show their heads.
    auto factory = game_->Resolve<Tarnwell::Game::Board::ItemsFactory>();
    // CreateItem gives an empty optional when no item was made, which ends the test here instead
    // of at a missing row on the screen.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(factory->CreateItem(Game::MergeItemKeys::Item::Dog_1.ToString(), std::nullopt,
                                        std::nullopt, nullptr));
    }
    game_->ShootBoth<Tarnwell::Game::UI::OfflineScreen>(
        "offline_income", ScreenKeys::OfflineIncome::OfflineAlert,
        [] {
            // The duration is in seconds and is split by the alert: 3725 = 3600 + 2 * 60 + 5,
            // hence 1 h 2 min 5 s in the expected texts.
            return std::make_shared<const Tarnwell::Game::Economy::OfflineScreenParams>(
                Tarnwell::Game::Economy::EnergyState::Amounts{{Game::EnergyKeys::EnergyOne, 12}},
                3725);
        },
        "Panel/Time", {"You were away for 1 h 2 min 5 s", "Вас не было 1 ч 2 мин 5 с"});
}

// Texts set by the alert's code follow a language switched while it is open, as its terms do.
TEST_F(BunkerScreensTest, OfflineIncomeSwitchedToRussianShowsNoEnglish) {
    // The language is set by hand because this test needs one alert to live through the switch,
    // opened in English and read in Russian.
    localization_->SetLanguage("en");
    game_->Frames(3);
    // Nobody waits on the returned task; the frames run by StepUntil below bring the alert up, and
    // its becoming the current screen is the sign that it is open.
    Platform::Forget(screens_->ShowScreen(
        ScreenKeys::OfflineIncome::OfflineAlert, true,
        std::make_shared<const Tarnwell::Game::Economy::OfflineScreenParams>(
            Tarnwell::Game::Economy::EnergyState::Amounts{{Game::EnergyKeys::EnergyOne, 3}}, 65)));
    ASSERT_TRUE(game_->StepUntil(
        [&] { return game_->Current<Tarnwell::Game::UI::OfflineScreen>() != nullptr; }));
    // These frames pass in English, so the switch meets texts that are already set and not ones
    // still to be made.
    game_->Frames(30);
    localization_->SetLanguage("ru");
    game_->Frames(3);
    auto* screen = game_->Current<Tarnwell::Game::UI::OfflineScreen>();
    ASSERT_NE(screen, nullptr);
    int shown = 0;
    for (const Platform::TextLabel* label :
         screen->GetNode().GetComponentsInChildren<Platform::TextLabel>()) {
        // Hidden and empty labels say nothing to the player, so they neither count nor fail the
        // test.
        if (!label->GetNode().ActiveInHierarchy() || label->Text().empty()) continue;
        ++shown;
        const std::string& text = label->Text();
        // Under the default C locale isalpha accepts only the ASCII letters. Cyrillic letters are
        // UTF-8 bytes of 0x80 and above and pass, while one leftover "h" or "min" fails the label.
        // The cast is needed because isalpha is undefined for negative char values.
        EXPECT_TRUE(
            std::none_of(text.begin(), text.end(),
                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << label->GetNode().Name() << ": " << text;
    }
    // Without this floor the loop would also pass on an alert that shows no labels.
    EXPECT_GE(shown, 5);
}

TEST_F(BunkerScreensTest, LevelUpAndLevelInfo) {
    // The params carry 1 and the alert reads "Level 2": the number shown is one above the value
    // passed.
    game_->ShootBoth<Tarnwell::Game::UI::LevelUpAlert>(
        "level_up", ScreenKeys::AlertOrder::LevelUp,
        [] { return std::make_shared<const Tarnwell::Game::Board::LevelUpParams>(1); },
        "Panel/Levels/Current", {"Level 2", "Уровень 2"});
    // A factory that returns null opens the screen without params; the text then comes from the
    // state of the game, here one that was just started.
    game_->ShootBoth<Tarnwell::Game::UI::LevelInfoAlert>(
        "level_info", ScreenKeys::AlertOrder::LevelInfo, [] { return nullptr; }, "Panel/Level",
        {"Level 1 (max 20)", "Уровень 1 (макс. 20)"});
}

TEST_F(BunkerScreensTest, QuestsTierCompleteAndMilestones) {
    game_->ShootBoth<Tarnwell::Game::UI::FeatsMilestoneScreen>(
        "feats", ScreenKeys::AlertOrder::Feats, [] { return nullptr; }, "Panel/Level",
        {"Tier 1", "Этап 1"});
    // The tier is raised before the screen opens, because the text names the tier below the one
    // set: 2 gives "Tier 1 complete!".
    game_->Resolve<Tarnwell::Game::Economy::FeatsMilestoneManager>()->SetTier(2);
    game_->ShootBoth<Tarnwell::Game::UI::MilestoneTierCompleteScreen>(
        "tier_complete", ScreenKeys::AlertOrder::MilestoneTierComplete, [] { return nullptr; },
        "Panel/Title", {"Tier 1 complete!", "Этап 1 пройден!"});
    // The level is set and the feature opened before the milestones are created, and all of that
    // before the screen is drawn. At this level the first slot is still inactive and names the
    // level that opens it.
    game_->Resolve<Tarnwell::Game::Board::ProgressionManager>()->SetLevel(3);
    game_->Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::Milestones);
    game_->Resolve<Tarnwell::Game::Economy::MilestoneManager>()->CreateNewMilestones();
    // The expected texts hold a no-break space before the number, so a plain space would not
    // match. The escape takes exactly four hex digits, which leaves the 5 after it as a character
    // of its own.
    game_->ShootBoth<Tarnwell::Game::UI::MilestonesScreen>(
        "milestones", ScreenKeys::AlertOrder::MilestonesAlert, [] { return nullptr; },
        "Panel/Slots/Slot1/Inactive/Text",
        {"Opens at bunker level\u00A05", "Откроется на уровне бункера\u00A05"});
}

TEST_F(BunkerScreensTest, StoragesAndRadioRestore) {
    const Game::MergeItemKey capsule{"b7795e82-5b0b-4da3-856a-48423093e039"};
    // One factory serves both storage screens; it holds the key by value and builds new params at
    // each call.
    auto params = [capsule] {
        return std::make_shared<const Tarnwell::Game::UI::StorageScreenParams>(capsule);
    };
    game_->ShootBoth<Tarnwell::Game::UI::StorageInfoScreen>(
        "storage_info", ScreenKeys::AlertOrder::StorageInfo, params, "Panel/Title",
        {"Time capsule", "Капсула времени"});
    // The upgrade sits between the two shots on purpose: the info screen is taken before it, the
    // storage screen itself after it.
    game_->Resolve<Tarnwell::Game::Board::StoragesManager>()->UpgradeStorage(capsule);
    game_->ShootBoth<Tarnwell::Game::UI::StorageScreen>(
        "storage", ScreenKeys::AlertOrder::StorageScreen, params, "Panel/Title",
        {"Time capsule", "Капсула времени"});
    const std::optional<Tarnwell::Game::Board::ItemSaveData> radio =
        game_->Resolve<Tarnwell::Game::Board::ItemsFactory>()->CreateItem(
            Game::MergeItemKeys::Station::Radio_1.ToString(), std::nullopt, std::nullopt, nullptr);
    ASSERT_TRUE(radio);
    // The screen is told which radio it is about by the id of the item created above, so the item
    // has to exist first.
    game_->ShootBoth<Tarnwell::Game::UI::RadioRestoreScreen>(
        "radio_restore", ScreenKeys::AlertOrder::RadioRestore,
        [id = radio->Id] {
            return std::make_shared<const Tarnwell::Game::Board::RadioRestoreScreenParams>(id);
        },
        "Panel/Title", {"Out of charges", "Заряды кончились"});
}

TEST_F(BunkerScreensTest, EnemiesAndVisitors) {
    // An enemy that asks for items of three chains, unlocked: its row shows their heads.
    auto progress = game_->Resolve<Tarnwell::Game::Board::ProgressItemsManager>();
    const auto* zombie = game_->Resolve<Game::ProgressItemsConfig>()->Find(
        Game::MergeItemKeys::Enemy::Zombie_2.ToString());
    ASSERT_NE(zombie, nullptr);
    progress->UnlockSpecificItem(*zombie, true);
    // The main screen's strip of the enemies coming: the enemy, its progress and its reward.
    for (const char* language : {"en", "ru"}) {
        localization_->SetLanguage(language);
        game_->Frames(30);
        game_->Shot(std::string("progress_strip_") + language);
        game_->ExpectShownTextsFit(std::string("the main screen in ") + language);
    }
    game_->ShootBoth<Tarnwell::Game::UI::ProgressItemsInfoScreen>(
        "progress_items", ScreenKeys::AlertOrder::ProgressItemsInfo,
        [] {
            return std::make_shared<const Tarnwell::Game::UI::ProgressItemsScreenParams>(
                Game::ItemProgressType::Enemy);
        },
        "Panel/Title", {"Enemies of the bunker", "Враги бункера"});
    const std::string merchant = "6feee9be-b450-4965-b8ec-9a64b586da6a";
    game_->ShootBoth<Tarnwell::Game::UI::ProgressItemDescriptionScreen>(
        "progress_item_description", ScreenKeys::AlertOrder::ProgressItemDescription,
        [merchant] {
            return std::make_shared<const Tarnwell::Game::UI::ProgressItemInfoParams>(merchant);
        },
        "Panel/Name", {"Merchant", "Торговец"});

    // The merchant on the board, as a tap on it opens its offers.
    const auto* row = game_->Resolve<Game::ProgressItemsConfig>()->Find(merchant);
    ASSERT_NE(row, nullptr);
    progress->UnlockSpecificItem(*row, true);
    ASSERT_TRUE(progress->CreateFieldItem(progress->GetItem(merchant)));
    // The merchant is looked up among the stored items by its data id and copied out, since the
    // screen's params need the saved item and not just its kind.
    std::optional<Tarnwell::Game::Board::ItemSaveData> onBoard;
    for (const auto& item : game_->Resolve<Tarnwell::Game::Board::ItemStorageService>()->Items()) {
        if (item.DataId == merchant) onBoard = item;
    }
    ASSERT_TRUE(onBoard);
    game_->ShootBoth<Tarnwell::Game::UI::MerchantPurchasesScreen>(
        "merchant", ScreenKeys::AlertOrder::MerchantPurchases,
        [item = *onBoard] { return std::make_shared<Tarnwell::Game::UI::ItemScreenParams>(item); },
        "Panel/Name", {"Merchant", "Торговец"});
}

}  // namespace
}  // namespace Bunker
