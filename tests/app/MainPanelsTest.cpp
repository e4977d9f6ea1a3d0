// The main screen's heads-up panels in the running program, headless, over its stand-in main
// screen: the energy panel with its max-pool alert and the item info panel of a selected board
// item, drawn in both languages. The pictures are kept in the screenshot folder for review.
#include <gtest/gtest.h>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/ui/main/ChangeEnergyMaxPoolAlert.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Pixels.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::UI::Main::ChangeEnergyMaxPoolAlert;
using Tarnwell::Game::UI::Main::EnergyPanel;
using Tarnwell::Game::UI::Main::ItemInfoPanel;

class MainPanelsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Started()); }

    // The content's prefab under the current screen, injected from the root container.
    template <class T>
    T& Place(const std::string& address) {
        auto assets = game_.Resolve<Platform::AssetManager>();
        Platform::AssetHandle<Platform::Prefab> handle =
            assets->LoadAsync<Platform::Prefab>(address);
        Platform::Task<std::shared_ptr<Platform::Prefab>> load = handle.Wait();
        EXPECT_TRUE(game_.StepUntil([&] { return load.IsCompleted(); }));
        auto* screen = game_.Current<UI::BaseScreen>();
        Platform::InstantiateParams params;
        params.parent = &screen->GetNode();
        params.resolver = game_.Resolve<Platform::IObjectResolver>().get();
        return *load.Result()->Instantiate(params).GetComponent<T>();
    }
    template <class Task>
    void Await(Task& task) {
        ASSERT_TRUE(game_.StepUntil([&] { return task.IsCompleted(); }));
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
};

TEST_F(MainPanelsTest, TheEnergyAndItemPanelsDrawInBothLanguages) {
    auto localization = game_.Resolve<Core::ILocalizationManager>();
    auto factory = game_.Resolve<Tarnwell::Game::Board::ItemsFactory>();
    ASSERT_TRUE(localization && factory);

    EnergyPanel& energies = Place<EnergyPanel>("prefabs/main/EnergyPanel");
    energies.Init();
    energies.Show();
    ChangeEnergyMaxPoolAlert& alert =
        Place<ChangeEnergyMaxPoolAlert>("prefabs/main/ChangeEnergyMaxPoolAlert");
    Platform::Task<> alertStarted = alert.Init();
    Await(alertStarted);
    ItemInfoPanel& panel = Place<ItemInfoPanel>("prefabs/main/ItemInfoPanel");
    Platform::Task<> panelStarted = panel.Init();
    Await(panelStarted);
    // The bunker bar belongs to the selected item's description: with nothing selected it is
    // hidden with the rest, not left standing alone with a score it does not follow.
    ASSERT_NE(panel.progressText.Get(), nullptr);
    EXPECT_FALSE(panel.progressText.Get()->GetNode().ActiveInHierarchy());
    std::optional<Tarnwell::Game::Board::ItemSaveData> dog = factory->CreateItem(
        Game::MergeItemKeys::Item::Dog_1.ToString(), std::nullopt, std::nullopt, nullptr);
    ASSERT_TRUE(dog);
    // A first dog is announced with its information; closed as a player would.
    auto screens = game_.Resolve<Core::IScreenSystem>();
    const Core::ScreenKey dogInfo = Game::ScreenKeys::AlertOrder::DogInfo;
    ASSERT_TRUE(game_.StepUntil([&] {
        auto shown = screens->FindScreenByKey(dogInfo);
        return shown && shown->IsShowed() && !screens->IsProcessing();
    }));
    Platform::Forget(screens->CloseScreen(dogInfo, true));
    ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<UI::BaseScreen>() != nullptr; }));
    // The dog's board view, as the board would hand it over (kept off the screen).
    const Game::MergeItemData* data =
        game_.Resolve<Tarnwell::Game::Board::ItemStorageService>()->GetItemData(dog->DataId);
    auto& selected = Place<Tarnwell::Game::Board::BaseItemController>(
        data->GetComponent<Game::MergeItemViewComponent>()->ItemController.Key());
    selected.GetNode().SetActive(false);
    Platform::Task<> made = selected.Init(dog->Id, *data);
    Await(made);

    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        localization->SetLanguage(language);
        Platform::Task<> shown = panel.SelectItem(&selected);
        Await(shown);
        EXPECT_TRUE(panel.progressText.Get()->GetNode().ActiveInHierarchy());
        EXPECT_EQ(panel.progressText.Get()->Text(), "0/10");
        // The pool of the green energy grows: the alert counts it while the panels stand.
        auto buff = std::make_shared<Game::EnergyCapacityBuffData>();
        buff->Info = std::make_shared<Game::CountBuffInfo>();
        buff->Info->Value = 20;
        buff->EnergyKey = Game::EnergyKeys::EnergyOne;
        game_.Resolve<Tarnwell::Game::Economy::BuffsManager>()->AddBuffs({buff});
        ASSERT_TRUE(game_.StepUntil([&] { return alert.IsShow(); }));
        game_.Frames(40);
        EXPECT_EQ(panel.StatRows().size(), 3u);
        EXPECT_EQ(energies.Energies().size(), 3u);
        const Platform::Image frame = game_.Shot(std::string("main_panels_") + language, 300);
        // The panel's first stat row (damage) is drawn in its red, the bunker bar in its orange.
        EXPECT_GT(TestSupport::CountNear(frame, {0, 0, 540, 960}, {0xB8, 0x46, 0x3C, 0xFF}, 12),
                  200);
        game_.Resolve<Tarnwell::Game::Economy::BuffsManager>()->RemoveBuffs({buff});
        ASSERT_TRUE(game_.StepUntil([&] { return !alert.IsShow(); }));
    }
}

}  // namespace
}  // namespace Bunker
