// The debug menu in the program's composition, headless over the real game: a bonus code
// turns it on, its root page links every game page and each of them opens through the menu's
// scope, and the pages act on the game's own managers. The sheet is written as screenshots
// into screenshots/ of the test's working folder (BUNKER_SCREENSHOTS overrides it).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/codes/ICodesManager.h"
#include "core/contracts/debug/IDebugManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "core/currency/CurrencyConfig.h"
#include "core/currency/CurrencyManager.h"
#include "core/files/IFilesManager.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "debug/module/DebugController.h"
#include "debug/pages/CurrencyPage.h"
#include "debug/pages/MediationAdsPage.h"
#include "debug/sheet/DebugText.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/debug/AdventurePage.h"
#include "game/debug/BattleEquipmentPage.h"
#include "game/debug/BoardScreensPage.h"
#include "game/debug/EnergyPage.h"
#include "game/debug/KrakenLevelPage.h"
#include "game/debug/OpenConditionPage.h"
#include "game/debug/PeaceEquipmentPage.h"
#include "game/debug/ProgressItemsPage.h"
#include "game/debug/SaveExchangePage.h"
#include "game/debug/SpawnItemPage.h"
#include "game/debug/TierLevelPage.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/async/Forget.h"
#include "platform/debugsheet/DebugSheet.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/debug/PageDriver.h"
#include "tests/support/RecordingRewardsManager.h"

namespace Bunker {
namespace {

using DebugTests::CellNamed;
using DebugTests::CellTexts;
using DebugTests::Pick;
using DebugTests::PickValue;
using DebugTests::Press;
using DebugTests::Type;
using ZazeZode::Adapters::Modules::Economy::IReward;
using ZazeZode::Adapters::Modules::Economy::IRewardsManager;

// The game with its menu on (by the development backend's code), a frame after the menu
// built its first page.
class DebugMenuGame {
public:
    // The third argument counts the game's quit requests instead of ending the process, which lets
    // a test go on checking after a page has quit the game. The callback holds this object's
    // address, so the object must stay where it was built.
    explicit DebugMenuGame(const std::filesystem::path& data)
        : game_(data, {}, [this] { ++quits; }) {}

    // Reports failure by returning false, because the assertion macros that stop a test cannot
    // return a value; callers wrap it in ASSERT_TRUE. Sheet() and Open() may be used only after it
    // has returned true.
    bool Start() {
        // A menu that is already up counts as a failure, so a true result also proves that the
        // menu was off before the code was entered.
        if (!game_.Started() || Menu() != nullptr) return false;
        // The code is applied asynchronously and finishes only while the game is stepped. The task
        // is kept in a local so that its result can be read once it has completed, and not before.
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::CodeApplyData>>
            applying = Resolve<ZazeZode::Core::ICodesManager>()->ApplyCode("DEBUGMENU");
        if (!game_.StepUntil([&] { return applying.IsCompleted(); })) return false;
        if (!applying.Result().Success()) return false;
        // A successful answer does not yet mean that the menu stands: these frames give the game
        // time to build it before the sheet is looked up.
        game_.Frames(2);
        return Sheet() != nullptr;
    }

    template <class T>
    std::shared_ptr<T> Resolve() const {
        return game_.Resolve<T>();
    }
    // Looked up afresh on each call and never cached, so it turns null once the menu goes away. It
    // is also null when there is no scene manager or no controller in the scenes.
    Platform::Node* Menu() const {
        auto scenes = Resolve<Platform::SceneManager>();
        auto* controller =
            scenes ? scenes->FindFirstOfType<ZazeZode::Modules::Debug::DebugController>(true)
                   : nullptr;
        return controller ? controller->DebugBehaviour() : nullptr;
    }
    Platform::DebugSheet* Sheet() const {
        return Menu() ? Menu()->GetComponent<Platform::DebugSheet>() : nullptr;
    }
    // The linked page, opened as the tester opens it and built.
    template <class TPage>
    TPage* Open() {
        // Dereferenced unchecked, so the menu must be on. Going back to depth 1 first means the
        // link is always clicked on the root page, whatever page an earlier step left open; it
        // also makes a second Open of the same page go through its link again.
        Platform::DebugSheet& sheet = *Sheet();
        while (sheet.Depth() > 1) sheet.Back();
        // The link is found by its displayed text, with the title passed through DebugText as the
        // menu does, so the same call works in English and in Russian.
        Platform::DebugCell* link =
            CellNamed(sheet.InitialPage(), ZazeZode::Modules::Debug::DebugText(TPage::TitleString));
        EXPECT_NE(link, nullptr) << TPage::TitleString;
        if (link == nullptr) return nullptr;
        sheet.InitialPage().Click(link->id);
        game_.Frames(1);
        // The cast gives null when the link led to a page of another class, so callers assert on
        // the pointer before using it.
        return dynamic_cast<TPage*>(sheet.CurrentPage());
    }
    // A page of the class over the game's own services, with the grants recorded instead.
    template <class TPage>
    std::unique_ptr<TPage> OpenRecorded(
        std::shared_ptr<TestSupport::RecordingRewardsManager> rewards) {
        // A child scope resolves what it does not register itself from the game's container. The
        // page therefore changes the same managers the test reads, while its rewards go to the
        // recorder and can be compared without being applied to the game.
        auto scope = Resolve<Platform::IObjectResolver>()->CreateScope(
            [&](Platform::ContainerBuilder& builder) {
                builder.RegisterInstance(rewards).As<IRewardsManager>();
            });
        // The scope is kept for as long as this object lives, since the returned page may go on
        // using services that the scope owns.
        scopes_.push_back(scope);
        return DebugTests::OpenPage<TPage>(*scope);
    }
    HeadlessGame& Game() { return game_; }
    // A press and a release on a cell as the sheet last drew it, below its label.
    void TapCell(const Platform::DebugCell& cell) {
        // The rectangle is measured from the top, while pointer positions are measured from the
        // bottom, hence the subtraction from kHeight. The point lies 80% down the cell: with y 100
        // and height 50 it is 140 below the top edge, so the pointer's y is kHeight - 140.
        const std::optional<Platform::RectF> rect = Sheet()->CellRect(cell.id);
        ASSERT_TRUE(rect) << cell.text << " was not drawn";
        const Platform::Vector2 middle{rect->x + rect->width / 2.0f,
                                       float(kHeight) - (rect->y + rect->height * 0.8f)};
        // The press and the release are pushed with frames between them, so that the game sees
        // them as two separate steps in the right order and not as one batch of input.
        for (auto kind :
             {Platform::InputEventKind::PointerDown, Platform::InputEventKind::PointerUp}) {
            game_.Input().Queue().Push(Platform::InputEvent::Pointer(kind, 0, middle));
            game_.Frames(2);
        }
    }

    // Declared before the game so that it is already zero when the game, and with it the counting
    // callback, is constructed.
    int quits = 0;

private:
    // Declared before the scopes, so it is destroyed after them: a scope must not outlive the
    // container it was made from.
    HeadlessGame game_;
    std::vector<std::shared_ptr<Platform::Container>> scopes_;
};

// Errors but the screen system's notice of the game screens that are not built yet.
std::vector<std::string> Errors(const Platform::LogCapture& log) {
    // Returns the texts and not a count, so that a comparison with an empty list prints the
    // unexpected errors when it fails.
    std::vector<std::string> errors = log.Texts(Platform::LogLevel::Error);
    std::erase_if(errors, [](const std::string& line) {
        return line.find("not found in config or cache on show") != std::string::npos;
    });
    return errors;
}

// The menu reads in the player's language, as the game's screens do.
TEST(DebugMenuTest, InRussianTheMenuReadsInRussian) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    DebugMenuGame game(data.Path());
    // Checked here as well as in Start, because the localization manager is resolved from the game
    // before the menu is turned on.
    ASSERT_TRUE(game.Game().Started());
    auto localization = game.Resolve<ZazeZode::Core::ILocalizationManager>();
    ASSERT_NE(localization, nullptr);
    // The language is switched before the code is entered, so the menu's first page is already
    // built with Russian texts.
    localization->SetLanguage("ru");
    ASSERT_TRUE(game.Start());
    // The whole list is compared, order included. A link that is added, removed or moved has to be
    // changed here and in the English list of the next test.
    EXPECT_EQ(
        CellTexts(game.Sheet()->InitialPage()),
        (std::vector<std::string>{
            "Сейвы", "Выдача валюты", "Уровень бункера", "Уровень квестов", "Заспавнить айтем",
            "Получить врага", "Выдача энергии", "Выдача боевых шмоток", "Выдача мирных шмоток",
            "Уровень приключения", "Открытие фичей", "Сундуки", "Магазин", "Магазин и предложения",
            "Экраны поля", "Экраны бункера", "Тестовая рекламная сеть"}));
    game.Game().Key(Platform::InputKey::F1);
    game.Game().Frames(2);
    game.Game().Shot("debug-menu-ru", 150);
    auto* energies = game.Open<ZazeZode::Modules::Currency::Debug::EnergyPage>();
    ASSERT_NE(energies, nullptr);
    game.Game().Frames(2);
    game.Game().Shot("debug-energy-page-ru", 150);
    EXPECT_EQ(energies->Title(), "Выдача энергии");
    // A row of buttons is a single cell whose text joins the buttons' labels in brackets, so this
    // page has three cells and not four.
    EXPECT_EQ(CellTexts(*energies),
              (std::vector<std::string>{"Айтем", "Количество", "[Установить | Добавить]"}));
    // The capture was started before the game, so this covers lines of every level from startup
    // on, not just those of the two pages shown.
    for (const Platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Missing translation"), std::string::npos) << line.text;
    }
}

TEST(DebugMenuTest, ACodeTurnsTheMenuOnItsRootLinksEveryGamePageAndEachOpensThroughTheMenu) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    DebugMenuGame game(data.Path());
    ASSERT_TRUE(game.Start()) << "the menu is off until the code";
    Platform::DebugSheet& sheet = *game.Sheet();
    EXPECT_EQ(game.Menu()->Name(), "[DEBUG]");
    EXPECT_EQ(CellTexts(sheet.InitialPage()),
              (std::vector<std::string>{
                  "Saves", "Give currency", "Bunker level", "Quest tier", "Spawn an item",
                  "Get an enemy", "Give energy", "Give battle gear", "Give bunker gear",
                  "Adventure level", "Open features", "Chests", "Store", "Store and offers",
                  "Board screens", "Bunker screens", "Simulated Ad Network"}));
    // The loop runs over a copy of the cell list. Each click leaves the root page, and the copied
    // shared pointers keep the links valid even if the page's own list changes meanwhile.
    for (const auto& link :
         std::vector<std::shared_ptr<Platform::DebugCell>>(sheet.InitialPage().Cells())) {
        sheet.InitialPage().Click(link->id);
        game.Game().Frames(1);
        // Depth 2 is the root plus one page. This has to stop the test, since otherwise the checks
        // below would read the root page as if it were the linked one.
        ASSERT_EQ(sheet.Depth(), 2U) << link->text;
        EXPECT_EQ(sheet.CurrentPage()->Title(), link->text);
        EXPECT_FALSE(sheet.CurrentPage()->Cells().empty()) << link->text << " built its cells";
        sheet.Back();
    }
    // Checked right after the tour of the pages, so an error logged while any of them was being
    // opened or built fails the test here.
    EXPECT_EQ(Errors(log), std::vector<std::string>{});

    // Drawn over the game: F1 opens the sheet on its first page, a link shows a page.
    EXPECT_FALSE(sheet.IsOpen());
    game.Game().Key(Platform::InputKey::F1);
    game.Game().Frames(2);
    EXPECT_TRUE(sheet.IsOpen());
    const Platform::Image opened = game.Game().Shot("debug-menu", 150);
    // One pixel in the middle column stands for the whole drawing: it must have exactly this
    // opaque colour, which fails if the sheet is open in its state but was not painted.
    EXPECT_EQ(opened.PixelAt(kWidth / 2, kHeight - 8), (Platform::Color{24, 27, 34, 255}));
    game.Open<ZazeZode::Modules::Currency::Debug::CurrencyPage>();
    game.Game().Frames(2);
    game.Game().Shot("debug-currency-page", 150);
    // A picker lists its rows with the rows' icons.
    auto* spawn = game.Open<Tarnwell::Debug::SpawnItemPage>();
    game.Game().Frames(2);
    // TapCell uses the rectangle from the last drawing, so the frames before it are needed for the
    // newly opened page to have been drawn. Tapping goes through the input queue, unlike the
    // direct clicks used elsewhere.
    game.TapCell(*CellNamed(*spawn, "Item"));
    game.Game().Frames(2);
    game.Game().Shot("debug-item-picker", 150);
    EXPECT_EQ(CellNamed(*spawn, "Item")->active, 0) << "opening the list picks nothing";

    // The condition sends the code anew each time it is evaluated and is met by a task that has
    // not faulted, whether finished or still running. That the code took effect is shown only by
    // the menu disappearing below.
    ASSERT_TRUE(game.Game().StepUntil([&] {
        return !game.Resolve<ZazeZode::Core::ICodesManager>()->ApplyCode("DEBUGOFF").IsFaulted();
    }));
    // The code goes to the backend: its answer takes wall-clock time, not a number of frames.
    game.Game().StepUntil([&] { return game.Menu() == nullptr; });
    // The result of the wait above is not checked there; if it runs out, the failure shows up
    // here.
    EXPECT_EQ(game.Menu(), nullptr) << "the other code turns it off";
    EXPECT_FALSE(game.Resolve<ZazeZode::Core::IDebugManager>()->IsEnabled());
}

TEST(DebugMenuTest, TheProgressPagesSetLevelsTiersAndFeaturesOfTheGame) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    DebugMenuGame game(data.Path());
    ASSERT_TRUE(game.Start());
    auto progression = game.Resolve<Tarnwell::Game::Board::ProgressionManager>();
    const auto& ladder = game.Resolve<ZazeZode::Game::ProgressionConfig>()->ProgressLevels;

    // The bunker: the feature rewards of the rows below the level, and the last field.
    struct Level {
        const char* typed;
        int level;
    };
    // Levels are indexes into the ladder, so the highest is its size minus one: with 40 rows, 999
    // becomes 39. Negative input becomes 0.
    for (const Level& c : {Level{"3", 3}, Level{"0", 0}, Level{"-4", 0},
                           Level{"999", static_cast<int>(ladder.size()) - 1}}) {
        SCOPED_TRACE(c.typed);
        // Each case gets its own recorder, so the grants compared below come from this case's
        // presses alone.
        auto rewards = std::make_shared<TestSupport::RecordingRewardsManager>();
        auto page = game.OpenRecorded<Tarnwell::Debug::KrakenLevelPage>(rewards);
        Type(*page, "Level", c.typed);
        Type(*page, "Score", "500");
        Press(*page, "Set level");
        EXPECT_EQ(progression->Level(), c.level);
        EXPECT_EQ(progression->Score(), 0) << "the score field is for the other button";
        std::vector<std::shared_ptr<IReward>> features;
        std::shared_ptr<IReward> field;
        // Reaching level 3 passes rows 0, 1 and 2, so the row of the level itself is not included.
        // All feature rewards are kept in row order, while each field replaces the one before it,
        // leaving the last. For level 0 nothing is expected.
        for (int row = 0; row < c.level; ++row) {
            for (const auto& reward : ladder[static_cast<std::size_t>(row)].Rewards) {
                if (std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(reward)) {
                    features.push_back(reward);
                } else if (std::dynamic_pointer_cast<ZazeZode::Game::FieldReward>(reward)) {
                    field = reward;
                }
            }
        }
        // The recorder keeps one list per grant call. They are joined so that only the rewards and
        // their order matter, not how the page splits them into calls.
        std::vector<std::shared_ptr<IReward>> granted;
        for (const auto& grant : rewards->granted)
            granted.insert(granted.end(), grant.begin(), grant.end());
        // The field goes to the end of the expected list, so the page must grant it after all the
        // features. The comparison is between pointers: the very reward objects of the config must
        // be handed out.
        if (field) features.push_back(field);
        EXPECT_EQ(granted, features);
        Press(*page, "Set score");
        EXPECT_EQ(progression->Score(), 500);
        EXPECT_EQ(progression->Level(), c.level);
    }

    // The quests: the tier rewards of the tiers passed, as far as the table goes.
    auto feats = game.Resolve<Tarnwell::Game::Board::IFeatsMilestoneManager>();
    const auto& tiers = game.Resolve<ZazeZode::Game::FeatsMilestoneConfig>()->TiersFeats;
    // Here the second number is how many tiers are passed, which is also the number of grants.
    // Typing 4 passes tiers 1 to 3 and gives 3 grants; typing 99 stops at the size of the table.
    for (const Level& c :
         {Level{"1", 0}, Level{"4", 3}, Level{"99", static_cast<int>(tiers.size())}}) {
        auto rewards = std::make_shared<TestSupport::RecordingRewardsManager>();
        auto page = game.OpenRecorded<Tarnwell::Debug::TierLevelPage>(rewards);
        Type(*page, "Level", c.typed);
        Press(*page, "Set");
        EXPECT_EQ(rewards->granted.size(), static_cast<std::size_t>(c.level)) << c.typed;
        if (c.level > 0) {
            // With 3 tiers passed the last grant must be the reward at index 2, the third tier's.
            EXPECT_EQ(rewards->granted.back().front(), tiers[c.level - 1].TierReward);
        }
    }
    auto rewards = std::make_shared<TestSupport::RecordingRewardsManager>();
    auto tierPage = game.OpenRecorded<Tarnwell::Debug::TierLevelPage>(rewards);
    // The loop left the quests at the far end of the table, so the tier is put back to 2 to leave
    // room for a step forward.
    feats->SetTier(2);
    Press(*tierPage, "Go to the next");
    EXPECT_EQ(feats->NumberTier(), 3);

    // The adventure: the level as the player counts it.
    auto battle = game.Resolve<Tarnwell::Game::Managers::Battle::BattleState>();
    auto* adventure = game.Open<Tarnwell::Debug::AdventurePage>();
    ASSERT_NE(adventure, nullptr);
    Press(*adventure, "Set");
    EXPECT_EQ(battle->Level(), 0) << "level 1 at first";
    // The typed level counts from 1 and the stored one from 0, so 7 gives 6. For the smallest int,
    // subtracting 1 would overflow, so the page has to limit the value before or while converting
    // it; 0 is expected.
    for (const Level& c : {Level{"7", 6}, Level{"0", 0}, Level{"-2147483648", 0}}) {
        Type(*adventure, "Level", c.typed);
        Press(*adventure, "Set");
        EXPECT_EQ(battle->Level(), c.level) << c.typed;
    }

    // Features: the chosen one opens; its mark shows the next time the page is built.
    auto availability = game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>();
    const auto conditions = game.Resolve<ZazeZode::Game::OpenConditionsConfig>()->OpenConditions;
    auto* features = game.Open<Tarnwell::Debug::OpenConditionPage>();
    ASSERT_NE(features, nullptr);
    const std::string mark = Tarnwell::Debug::OpenConditionPage::OpenMark();
    // Every feature is named, whether its description is a term or not.
    for (const auto& option : CellNamed(*features, "Feature")->options) {
        const std::string name = option.text.ends_with(mark)
                                     ? option.text.substr(0, option.text.size() - mark.size())
                                     : option.text;
        EXPECT_FALSE(name.empty()) << option.text;
    }
    // Finds the first feature still closed. The search has no upper bound and relies on a new game
    // having at least one. The index is then used for the picker too, which works because its
    // options follow the order of the config.
    int closed = 0;
    while (availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey(conditions[closed].Id))) {
        ++closed;
    }
    Pick(*features, "Feature", closed);
    Press(*features, "Open");
    EXPECT_TRUE(
        availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey(conditions[closed].Id)));
    EXPECT_FALSE(CellNamed(*features, "Feature")->options[closed].text.ends_with(mark));
    // Opening again goes back to the root and through the link, which builds the options anew. The
    // earlier pointer is replaced and not used any more.
    features = game.Open<Tarnwell::Debug::OpenConditionPage>();
    EXPECT_TRUE(CellNamed(*features, "Feature")->options[closed].text.ends_with(mark));
}

TEST(DebugMenuTest, TheBoardAndResourcePagesPutItemsEnergiesAndCurrenciesInTheGame) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    DebugMenuGame game(data.Path());
    ASSERT_TRUE(game.Start());
    auto slots = game.Resolve<Tarnwell::Game::Board::SlotsManager>();
    auto storage = game.Resolve<Tarnwell::Game::Board::ItemStorageService>();
    // Counts from the live slots at each call, so the same lambda serves before and after a press.
    auto filled = [&] {
        return std::count_if(slots->FieldSlots().begin(), slots->FieldSlots().end(),
                             [](const auto& slot) { return !slot.IsEmpty(); });
    };

    // Each picker shows its row's icon where the row has one.
    const auto iconsShown = [](const Platform::DebugSheetPage& page, const std::string& label,
                               const std::vector<const ZazeZode::Core::IConfigData*>& rows) {
        // The rows must be passed in the order of the picker's options, as they are compared index
        // by index. A null row, or one without a description, is expected to have no icon. The
        // returned count lets callers require that icons were really found.
        const Platform::DebugCell& picker = *CellNamed(page, label);
        EXPECT_EQ(picker.options.size(), rows.size()) << page.Title();
        std::size_t shown = 0;
        // A difference in size is only recorded above and does not stop the test, so the loop must
        // stay within both lists.
        for (std::size_t i = 0; i < rows.size() && i < picker.options.size(); ++i) {
            const auto* description =
                rows[i] ? rows[i]->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
            const bool has = description != nullptr && description->Icon.IsSet();
            EXPECT_EQ(picker.options[i].icon != nullptr, has) << picker.options[i].text;
            shown += picker.options[i].icon != nullptr;
        }
        return shown;
    };

    auto* spawn = game.Open<Tarnwell::Debug::SpawnItemPage>();
    ASSERT_NE(spawn, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this rejects rows
    // whose prefix begins with "Enemy/" and accepts the word further inside.
    for (const ZazeZode::Game::MergeItemData* row : spawn->AvailableItems()) {
        EXPECT_EQ(row->Prefix().rfind("Enemy/", 0), std::string::npos) << row->Title();
    }
    // Comparing options with rows would also succeed if nothing had an icon; asking for more than
    // 20 rules that out.
    EXPECT_GT(iconsShown(*spawn, "Item",
                         {spawn->AvailableItems().begin(), spawn->AvailableItems().end()}),
              20U);
    const auto before = filled();
    Pick(*spawn, "Item", 2);
    Press(*spawn, "Create");
    Press(*spawn, "Create");
    EXPECT_EQ(filled(), before + 2);
    // A created item is appended to the storage, so the last entry belongs to the second press.
    // Its id shows that the picker's index 2 is index 2 of the page's own list.
    EXPECT_EQ(storage->Items().back().DataId, spawn->AvailableItems()[2]->Id());
    // This removes the items the new game began with as well, which is why zero is expected and
    // not the earlier count. The enemy below is then spawned on an empty board.
    Press(*spawn, "Clear the board");
    EXPECT_EQ(filled(), 0);
    EXPECT_TRUE(storage->Items().empty());

    auto progress = game.Resolve<Tarnwell::Game::Board::ProgressItemsManager>();
    const auto& progressRows = game.Resolve<ZazeZode::Game::ProgressItemsConfig>()->Items;
    auto* enemies = game.Open<Tarnwell::Debug::ProgressItemsPage>();
    ASSERT_NE(enemies, nullptr);
    // The picker follows the config's order, so index 1 here and in the pick below mean the same
    // row.
    const std::string enemy = progressRows[1].KeyName.ToString();
    Pick(*enemies, "Item", 1);
    Press(*enemies, "Spawn");
    EXPECT_TRUE(progress->IsActiveOnField(enemy));
    const auto items = storage->Items().size();
    Press(*enemies, "Spawn");
    EXPECT_EQ(storage->Items().size(), items) << "one of the kind on the board is enough";

    // Energy: set lands exactly on the amount, with the change announced.
    auto energy = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    const ZazeZode::Game::EnergyKey first = energy->Energies().begin()->first;
    // Adding the difference brings the amount to exactly 130, whatever the game started with. It
    // is done before subscribing, so this change is not among those recorded.
    energy->AddEnergy(first, 130 - energy->GetEnergyAmount(first));
    std::vector<int> changes;
    // The subscription lasts as long as this object, so it has to be a named local; a temporary
    // would end it at once.
    Platform::Disposable watching = energy->OnEnergyChanged().Subscribe(
        [&](const Tarnwell::Game::Economy::EnergyChangeInfo& change) {
            changes.push_back(change.Amount);
        });
    auto* energies = game.Open<ZazeZode::Modules::Currency::Debug::EnergyPage>();
    ASSERT_NE(energies, nullptr);
    std::vector<const ZazeZode::Core::IConfigData*> energyRows;
    // The rows are gathered in the map's own order, which the page's picker shares, and each key
    // is looked up in the config for its icon.
    for (const auto& [key, amount] : energy->Energies()) {
        energyRows.push_back(game.Resolve<ZazeZode::Game::EnergyConfig>()->Find(key.ToString()));
    }
    EXPECT_EQ(iconsShown(*energies, "Item", energyRows), energyRows.size());
    // The count field is untouched and still holds 100, so going from 130 is announced as a change
    // of -30.
    Press(*energies, "Set");
    EXPECT_EQ(energy->GetEnergyAmount(first), 100);
    Type(*energies, "Count", "2147483647");
    Press(*energies, "Add");
    // 100 + 2147483647 is 100 more than an int can hold. The amount stops at the maximum, and the
    // change announced is what was really added, 2147483547.
    EXPECT_EQ(energy->GetEnergyAmount(first), 2147483647) << "added in 64 bits, clamped";
    Type(*energies, "Count", "-2147483648");
    Press(*energies, "Set");
    // Going from 2147483647 to -2147483648 would take a change of -4294967295. Limited to
    // -2147483648, it leaves 2147483647 - 2147483648 = -1, so for this extreme jump the amount is
    // not the one typed.
    EXPECT_EQ(energy->GetEnergyAmount(first), -1) << "the change itself is clamped too";
    EXPECT_EQ(changes, (std::vector<int>{-30, 2147483547, -2147483648}));

    // Currencies: "a lot" is every currency, and survives a save.
    auto currencies = game.Resolve<ZazeZode::Core::ICurrencyManager>();
    auto* currency = game.Open<ZazeZode::Modules::Currency::Debug::CurrencyPage>();
    ASSERT_NE(currency, nullptr);
    const auto currencyRows =
        game.Resolve<ZazeZode::Modules::Currency::CurrencyConfig>()->GetDataList();
    EXPECT_EQ(iconsShown(*currency, "Currency", {currencyRows.begin(), currencyRows.end()}),
              currencyRows.size());
    Press(*currency, "Give plenty");
    for (const auto& key : currencies->Currencies()) {
        // This is about half of the largest double. Small amounts are lost in rounding at this
        // size, so the exact comparison holds even if a modest starting balance is added in.
        EXPECT_EQ(currencies->GetAmount(key), 8.988465674311579E+307) << key.ToString();
    }
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

TEST(DebugMenuTest, TheEquipmentAndSavePagesHandOutPiecesResetTheSaveAndOpenTheAdTools) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    DebugMenuGame game(data.Path());
    ASSERT_TRUE(game.Start());
    using Tarnwell::Game::Data::Equipments::EquipmentsRarityType;
    using Tarnwell::Game::Data::Equipments::EquipmentsType;

    auto equipments = game.Resolve<Tarnwell::Game::Managers::Battle::EquipmentsManager>();
    auto* battle = game.Open<Tarnwell::Debug::BattleEquipmentPage>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(CellNamed(*battle, "Rarity")->activeValue, 0) << "no rarity chosen at first";
    Press(*battle, "Give");  // rarity 0: whatever the generator makes of it, nothing fails
    // These picks go by the option's value, here the enum's number, and not by its position in the
    // list.
    PickValue(*battle, "Type", static_cast<std::int64_t>(EquipmentsType::Melee));
    PickValue(*battle, "Rarity", static_cast<std::int64_t>(EquipmentsRarityType::Epic));
    Press(*battle, "Give");
    ASSERT_NE(equipments->GetEquipment(EquipmentsType::Melee), nullptr);
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Melee)->Rarity, EquipmentsRarityType::Epic);

    auto peace = game.Resolve<Tarnwell::Game::Economy::PeaceEquipmentsManager>();
    // One entry may stand for several equal pieces, so the counts are summed and not the entries.
    auto owned = [&] {
        int pieces = 0;
        for (const auto& [type, list] : peace->Equipments()) {
            for (const auto& piece : list) pieces += piece->Count;
        }
        return pieces;
    };
    auto* bunker = game.Open<Tarnwell::Debug::PeaceEquipmentPage>();
    ASSERT_NE(bunker, nullptr);
    const int before = owned();
    Type(*bunker, "Count", "3");
    Type(*bunker, "Level", "5");
    PickValue(*bunker, "Type", 1);    // Drone
    PickValue(*bunker, "Rarity", 1);  // Rare
    Press(*bunker, "Give");
    EXPECT_EQ(owned(), before + 3);
    // Every drone is checked, not just the new ones, so this also relies on the new game owning no
    // drone of another level.
    for (const auto& piece : peace->Equipments().at(ZazeZode::Game::PeaceEquipmentType::Drone)) {
        EXPECT_EQ(piece->Level, 5);
    }
    Type(*bunker, "Count", "0");
    Press(*bunker, "Give");
    EXPECT_EQ(owned(), before + 3);
    // A count in the billions adds what one press may.
    Type(*bunker, "Count", "2147483647");
    Press(*bunker, "Give");
    // The press is limited to MaxCount pieces, and the total stays exact because the zero count
    // before it added nothing.
    EXPECT_EQ(owned(), before + 3 + Tarnwell::Debug::PeaceEquipmentPage::MaxCount);
    // The set for the screens: every kind once, three of each slot's first kind, and the
    // equipment's feature open.
    const int kinds =
        static_cast<int>(game.Resolve<ZazeZode::Game::PeaceEquipmentsConfig>()->DataList().size());
    Press(*bunker, "Set for the screens");
    // On top of one piece of each kind come three more for each of the four slots, 12 in all: with
    // 20 kinds the button adds 32 pieces.
    EXPECT_EQ(owned(), before + 3 + Tarnwell::Debug::PeaceEquipmentPage::MaxCount + kinds + 4 * 3);
    EXPECT_TRUE(game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->IsFeatureOpen(
        ZazeZode::Game::OpenConditionKeys::PeaceEquipments));

    auto* ads = game.Open<ZazeZode::Modules::MediationAds::Debug::MediationAdsPage>();
    ASSERT_NE(ads, nullptr);
    Press(*ads, "Mediation Debugger");
    // The game hands out the network by its interface; the cast reaches the simulated one, whose
    // open test tool can be read.
    auto network = std::dynamic_pointer_cast<Platform::SimulatedAdNetwork>(
        game.Resolve<Platform::IAdNetwork>());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->OpenTestTool(), Platform::SimulatedAdNetwork::TestTool::Mediation);
    game.Game().Frames(2);
    game.Game().Shot("debug-ad-tools", 100);
    network->CloseTestTool();

    // The reset: the data folder goes, nothing is saved again, and the game quits.
    const std::string root = game.Resolve<ZazeZode::Core::IFilesManager>()->DataPath();
    ASSERT_TRUE(std::filesystem::is_directory(root));
    auto* saves = game.Open<Tarnwell::Debug::SaveExchangePage>();
    ASSERT_NE(saves, nullptr);
    EXPECT_EQ(CellTexts(*saves),
              (std::vector<std::string>{"Save name", "[Import | Export | Clear the save]"}));
    Press(*saves, "Clear the save");
    EXPECT_FALSE(std::filesystem::exists(root));
    // The quit request only raises the counter, so the game is still there to be asked about its
    // save suppression and to be quit for real below.
    EXPECT_EQ(game.quits, 1);
    EXPECT_TRUE(game.Resolve<ZazeZode::Core::DefaultSaveSuppressor>()->IsSaveSuppressed());
    // Quitting is a moment when the game could write its save again. The check that follows looks
    // for the save folder itself and not for the data folder, which may exist again for other
    // reasons.
    game.Game().Quit();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root) / "Save"))
        << "the quit wrote no save";
}

// Each screen of the board screens page, opened by its button and closed again.
void OpenTheBoardScreens(DebugMenuGame& game) {
    auto* page = game.Open<Tarnwell::Debug::BoardScreensPage>();
    ASSERT_NE(page, nullptr);
    auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
    const std::pair<const char*, ZazeZode::Core::ScreenKey> buttons[] = {
        {"Item chain", ZazeZode::Game::ScreenKeys::AlertOrder::ChainInfo},
        {"New chains", ZazeZode::Game::ScreenKeys::AlertOrder::NewChain},
        {"Feed an item", ZazeZode::Game::ScreenKeys::AlertOrder::FeedAlert},
        {"Energy production", ZazeZode::Game::ScreenKeys::AlertOrder::EnergyProduction},
        {"Dog", ZazeZode::Game::ScreenKeys::AlertOrder::DogInfo},
        {"Stations", ZazeZode::Game::ScreenKeys::MainOrder::Stations},
        {"Buy a station", ZazeZode::Game::ScreenKeys::AlertOrder::BuyStationAlert},
    };
    for (const auto& [text, key] : buttons) {
        SCOPED_TRACE(text);
        Platform::DebugCell* cell = CellNamed(*page, text);
        ASSERT_NE(cell, nullptr);
        page->Click(cell->id);
        // Both conditions are needed: the screen system must have finished its transition, and the
        // screen now on top must be the one this button stands for.
        ASSERT_TRUE(game.Game().StepUntil([&] {
            auto current = screens->CurrentScreen();
            return !screens->IsProcessing() && current && current->ScreenKey() == key;
        }));
        // The task of closing is let go, and its end is seen through IsProcessing. Waiting for
        // that keeps the next button from being pressed in the middle of a transition.
        Platform::Forget(screens->CloseScreen(key, true));
        ASSERT_TRUE(game.Game().StepUntil([&] { return !screens->IsProcessing(); }));
    }
}

// The board's screens that the game does not open yet open from their page; the page, kept
// by the menu's sheet in a scene, does not keep the scenes, and with them the game, alive.
TEST(DebugMenuTest, TheBoardScreensPageOpensEachOfItsScreens) {
    TestSupport::TempDir data;
    // A weak pointer watches the screen system without keeping it alive. It is declared outside
    // the block so that it can be read after the game has been destroyed, and the data folder
    // likewise outlasts the game.
    std::weak_ptr<ZazeZode::UI::ScreenSystem> gameLeft;
    {
        DebugMenuGame game(data.Path());
        ASSERT_TRUE(game.Start());
        gameLeft = game.Resolve<ZazeZode::UI::ScreenSystem>();
        // Proves that something is being watched; an empty pointer would make the final check
        // succeed for no reason.
        ASSERT_FALSE(gameLeft.expired());
        OpenTheBoardScreens(game);
    }
    // Any shared pointer to the screen system still held, for example through a cycle between a
    // page and the scenes, makes this fail.
    EXPECT_TRUE(gameLeft.expired()) << "the game's screen system outlived the game";
}

}  // namespace
}  // namespace Bunker
