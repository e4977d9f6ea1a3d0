// The bunker-equipment screens in the program's composition, headless, over a set of owned and
// slotted pieces: each is opened as its caller opens it, drawn, checked for its main text and
// written as a screenshot in English and in Russian into screenshots/ of the test's working
// folder (BUNKER_SCREENSHOTS overrides it). The main screen's button opens the list once the
// equipment's feature is open.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/peace/PeaceEquipmentInfoScreen.h"
#include "game/ui/peace/PeaceEquipmentInfoScreenParams.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "game/ui/peace/StatsPeaceEquipmentInfoScreen.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreen.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::Economy::PeaceEquipmentsManager;
using Type = ZazeZode::Game::PeaceEquipmentType;
using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;
using ZazeZode::Game::ScreenKeys;

using Texts = HeadlessGame::Texts;

// Builds one stocked game per test and opens the equipment screens over it, first from the main
// screen's button and then by key through ShootBoth. SetUp fills the manager from the config, so a
// kind added there is owned here without a change to the tests. The screens read that shared
// state: turret_ names the slotted piece the information screen is opened on, and the upgrade
// screen takes a drone from the same stock. googletest makes a new fixture for each test, so a
// feature opened in one test is still locked in the other.
class PeaceScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data_.Path());
        ASSERT_TRUE(game_->Started());
        screens_ = game_->Resolve<Core::IScreenSystem>();
        localization_ = game_->Resolve<Core::ILocalizationManager>();
        peace_ = game_->Resolve<PeaceEquipmentsManager>();
        // Stops the setup before the loop uses peace_ if one of the services did not resolve.
        ASSERT_TRUE(screens_ && localization_ && peace_);
        // Every kind at level 3, a stack of commons, a turret and a generator slotted.
        for (const auto& row : game_->Resolve<Game::PeaceEquipmentsConfig>()->DataList()) {
            const auto* info = row.EntityData()->GetComponent<Game::PeaceEquipmentInfo>();
            if (info == nullptr) continue;
            const std::string id = *peace_->AddEquipment(row.EntityData()->Id(), 1, 3, 0);
            // A common kind is added twice: one piece at level 3 above, then two more at level 1.
            // The id of the second call is not needed, so id still names the level 3 piece.
            if (info->RarityType == Rarity::Common)
                peace_->AddEquipment(row.EntityData()->Id(), 2, 1, 0);
            // The turret is noted here and slotted after the loop, while the generator is slotted
            // as soon as it is met.
            if (info->RarityType == Rarity::Legendary && info->Type == Type::Turret) turret_ = id;
            if (info->RarityType == Rarity::Epic && info->Type == Type::Generator) {
                peace_->SetEquipment(Type::Generator, id);
            }
        }
        peace_->SetEquipment(Type::Turret, turret_);
        // Replaces the id from adding with the one the slot reports, so the information screen is
        // asked for the piece as it is slotted. at throws if the turret did not get into its slot,
        // which fails the setup.
        turret_ = peace_->UsedEquipments().at(Type::Turret)->Id;
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    std::optional<HeadlessGame> game_;
    std::shared_ptr<Core::IScreenSystem> screens_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
    std::shared_ptr<PeaceEquipmentsManager> peace_;
    std::string turret_;
};

TEST_F(PeaceScreensTest, TheBottomBarOpensTheListOnceTheFeatureIsOpen) {
    using Tarnwell::Game::UI::Peace::PeaceEquipmentScreen;
    Platform::Node* button = game_->Current<Tarnwell::Game::UI::Main::MainScreen>()->GetNode().Find(
        "BottomBar/PeaceEquipment");
    // The button is there even while the feature is locked, so it is the tap that has to be
    // refused, not the node that has to be missing.
    ASSERT_NE(button, nullptr);
    game_->Tap(*button);
    game_->Frames(10);
    // This check gives the later one its meaning: the same tap on the same node does nothing now
    // and opens the list after OpenFeature.
    EXPECT_EQ(game_->Current<PeaceEquipmentScreen>(), nullptr) << "locked before its feature";

    game_->Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::PeaceEquipments);
    // Lets the game run a few frames between opening the feature and the second tap.
    game_->Frames(3);
    game_->Tap(*button);
    ASSERT_TRUE(
        game_->StepUntil([&] { return game_->Current<PeaceEquipmentScreen>() != nullptr; }));
}

TEST_F(PeaceScreensTest, ListInfoStatsAndUpgrade) {
    // The list needs no parameters, so its factory returns null. The last two arguments are the
    // node whose text is checked and the texts expected there, English first and Russian second.
    game_->ShootBoth<Tarnwell::Game::UI::Peace::PeaceEquipmentScreen>(
        "peace_equipment", ScreenKeys::MainOrder::PeaceEquipment, [] { return nullptr; }, "Title",
        {"Bunker equipment", "Снаряжение бункера"});
    // A local copy lets the lambda capture the id by value; a member could be reached only through
    // this.
    const std::string turret = turret_;
    game_->ShootBoth<Tarnwell::Game::UI::Peace::PeaceEquipmentInfoScreen>(
        "peace_equipment_info", ScreenKeys::AlertOrder::PeaceEquipmentInfo,
        [turret] {
            return std::make_shared<
                const Tarnwell::Game::UI::Peace::PeaceEquipmentInfoScreenParams>(Type::Turret,
                                                                                 turret);
        },
        "Panel/Title", {"Rail turret", "Рельсовая турель"});
    game_->ShootBoth<Tarnwell::Game::UI::Peace::StatsPeaceEquipmentInfoScreen>(
        "peace_equipment_stats", ScreenKeys::AlertOrder::StatsPeaceEquipments,
        [] { return nullptr; }, "Panel/Title", {"Bunker bonuses", "Бонусы бункера"});
    // Picked by its place at the end of the drones, not by rarity; the title expected below is
    // what ties it to the scout drone. SetUp adds every kind in the config, so the drones have an
    // entry to take.
    const std::string common = peace_->Equipments().at(Type::Drone).back()->Id;
    game_->ShootBoth<Tarnwell::Game::UI::Peace::UpgradePeaceEquipmentScreen>(
        "peace_equipment_upgrade", ScreenKeys::AlertOrder::UpgradePeaceEquipment,
        [common] {
            return std::make_shared<
                const Tarnwell::Game::UI::Peace::UpgradePeaceEquipmentScreenParams>(Type::Drone,
                                                                                    common);
        },
        "Panel/Upgrade/Title", {"Scout drone", "Дрон-разведчик"});
}

}  // namespace
}  // namespace Bunker
