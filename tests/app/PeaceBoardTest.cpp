// The bunker-equipment pieces on the board in the whole program: a piece placed through its
// information screen stands beside the bunker, drawn, and comes back after a restart from the
// save; the field starts the views in its list order; a piece taken out of its slot or
// replaced leaves nothing of itself behind. Shots of the board with pieces, in English and in
// Russian, go to screenshots/ (BUNKER_SCREENSHOTS overrides it).

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/peace/InfoButtonPart.h"
#include "game/ui/peace/PeaceEquipmentInfoScreen.h"
#include "game/ui/peace/PeaceEquipmentInfoScreenParams.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "game/ui/peace/WorldPeaceEquipmentViewController.h"
#include "platform/async/Forget.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::Board::FieldController;
using Tarnwell::Game::Economy::PeaceEquipmentsManager;
using Tarnwell::Game::UI::Main::MainScreen;
using Tarnwell::Game::UI::Peace::PeaceEquipmentInfoScreen;
using Tarnwell::Game::UI::Peace::PeaceEquipmentInfoScreenParams;
using Tarnwell::Game::UI::Peace::PeaceEquipmentItem;
using Tarnwell::Game::UI::Peace::PeaceEquipmentScreen;
using Tarnwell::Game::UI::Peace::WorldPeaceEquipmentViewController;
using Type = Game::PeaceEquipmentType;
using Rarity = Game::PeaceEquipmentRarityType;

// Plays the board's life of a piece in a headless game and checks it twice over: by the picture a
// view holds and by the pixels drawn at its place. Start has to run first, since it fills game_
// and peace_, and a second Start on the same data_ folder is what turns a test into a restart.
// Settle then waits for a board at rest and hands back the field as it is now; a pointer from
// before a screen change, restart or new field must be replaced by its result. View finds one slot
// on that field, which Shown reads as text and Box as an image.
std::vector<WorldPeaceEquipmentViewController*> Views(FieldController& field) {
    std::vector<WorldPeaceEquipmentViewController*> views;
    for (const auto& reference : field.peaceEquipmentViews) {
        // An entry of another type, or an empty one, becomes null and is kept, so positions here
        // match the field's list and the order check can notice it.
        views.push_back(dynamic_cast<WorldPeaceEquipmentViewController*>(reference.Get()));
    }
    return views;
}

// Throws when no view has the type, which fails the running test, so callers use the reference
// without a check.
WorldPeaceEquipmentViewController& View(FieldController& field, Type type) {
    for (WorldPeaceEquipmentViewController* view : Views(field)) {
        if (view != nullptr && view->type == type) return *view;
    }
    throw std::runtime_error("no view of the slot");
}

// The address of the picture a view shows; empty while its container is hidden.
std::string Shown(WorldPeaceEquipmentViewController& view) {
    // The hierarchy check also counts hidden parents, so a view under a switched-off branch reads
    // as empty too.
    const Platform::Node* container = view.container.Get();
    if (container == nullptr || !container->ActiveInHierarchy()) return {};
    const Platform::SpriteRenderer* sprite = view.view.Get()->spriteRenderer.Get();
    // A visible container with no picture to show gives "?", which equals neither the empty string
    // nor an expected address, so a half-set view fails both kinds of check.
    if (sprite == nullptr || !sprite->GetNode().ActiveSelf() || !sprite->GetSprite()) return "?";
    return sprite->GetSprite()->name;
}

class PeaceBoardTest : public ::testing::Test {
protected:
    void Start() {
        // emplace destroys a game still held before it builds the next one, so two games never
        // share the folder at once.
        game_.emplace(data_.Path());
        ASSERT_TRUE(game_->Started());
        peace_ = game_->Resolve<PeaceEquipmentsManager>();
        ASSERT_TRUE(peace_);
    }
    // Takes the first config row with this type and rarity and, if asked, writes its id to the out
    // parameter. The result refers into the config's own data, so it is not to be kept past the
    // game.
    const Game::PeaceEquipmentInfo& Info(Type type, Rarity rarity, std::string* id = nullptr) {
        for (const auto& row : game_->Resolve<Game::PeaceEquipmentsConfig>()->DataList()) {
            const auto* info = row.EntityData()->GetComponent<Game::PeaceEquipmentInfo>();
            // Rows without the component are other entities or incomplete ones and are passed
            // over.
            if (info == nullptr || info->Type != type || info->RarityType != rarity) continue;
            if (id != nullptr) *id = row.EntityData()->Id();
            return *info;
        }
        throw std::runtime_error("no kind");
    }
    // Adds one level 1 piece of the kind and returns the id the manager gave it, or an empty
    // string if it gave none. The piece is owned but not slotted.
    std::string Own(Type type, Rarity rarity) {
        std::string kind;
        Info(type, rarity, &kind);
        return peace_->AddEquipment(kind, 1, 1, 0).value_or("");
    }
    static std::string Art(const Game::PeaceEquipmentInfo& info) {
        return info.AssetFromField.address;
    }
    // Opens the piece's information screen and presses its place-or-remove button, as the
    // player does from the list.
    void PressSetOnInfo(Type type, const std::string& id) {
        // The show is started and not awaited here; PressSet steps the frames that let it finish.
        auto screens = game_->Resolve<Core::IScreenSystem>();
        Platform::Forget(
            screens->ShowScreen(Game::ScreenKeys::AlertOrder::PeaceEquipmentInfo, true,
                                std::make_shared<const PeaceEquipmentInfoScreenParams>(type, id)));
        PressSet();
    }
    // Serves both placing and removing, as the same button does either depending on whether the
    // piece is slotted. It returns once the information screen is no longer current, so the caller
    // can go on with the screen below.
    void PressSet() {
        ASSERT_TRUE(game_->StepUntil(
            [&] { return game_->Current<PeaceEquipmentInfoScreen>() != nullptr; }));
        game_->Frames(10);
        auto* set = game_->Current<PeaceEquipmentInfoScreen>()->setButton.Get();
        ASSERT_NE(set, nullptr);
        game_->Tap(set->GetNode());
        ASSERT_TRUE(game_->StepUntil(
            [&] { return game_->Current<PeaceEquipmentInfoScreen>() == nullptr; }));
    }
    // The board again once the screens over it have gone.
    FieldController& Settle() {
        auto screens = game_->Resolve<ZazeZode::UI::ScreenSystem>();
        // The field is looked up anew on each pass, because it may be null or replaced while
        // screens change. Waiting for the screen system as well keeps a screen that is still
        // closing out of the later shots.
        EXPECT_TRUE(game_->StepUntil([&] {
            FieldController* field = Field(*game_);
            return field != nullptr && Settled(*field) && !screens->IsProcessing();
        }));
        game_->Frames(5);
        return *Field(*game_);
    }
    // The drawn box around a view's place on the board.
    Platform::Image Box(FieldController& field, Type type) {
        const Platform::Image shot = game_->Shot("peace_board_box", 150);
        Platform::Camera* camera = GameScene(*game_)->FindFirstOfType<Platform::Camera>();
        // Screen y grows upwards and image rows grow downwards, hence the subtraction from
        // kHeight. A view at x 360.7 and y 700 gives left 344 and top kHeight - 716, so the 32 by
        // 32 box has the view's point at its middle.
        const Platform::Vector3 p =
            camera->WorldToScreenPoint(View(field, type).GetTransform().Position());
        const int left = static_cast<int>(p.x) - 16;
        const int top = kHeight - static_cast<int>(p.y) - 16;
        Platform::Image box(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) box.SetPixel(x, y, shot.PixelAt(left + x, top + y));
        }
        return box;
    }

    // Members are destroyed from last to first: the manager is released, then the game goes, and
    // the temporary folder is removed after the game that writes to it.
    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    std::optional<HeadlessGame> game_;
    std::shared_ptr<PeaceEquipmentsManager> peace_;
};

TEST_F(PeaceBoardTest, APlacedPieceStandsBesideTheBunkerAndComesBackFromTheSave) {
    Start();
    const std::string turret = Own(Type::Turret, Rarity::Legendary);
    const std::string drone = Own(Type::Drone, Rarity::Epic);
    FieldController* field = &Settle();
    // Taken while the pieces are owned but not slotted, so a later difference comes from placing
    // and not from owning.
    const Platform::Image empty = Box(*field, Type::Turret);
    for (WorldPeaceEquipmentViewController* view : Views(*field)) EXPECT_EQ(Shown(*view), "");

    // The player's way: the bottom bar's list, the card's information, its place button, and
    // back to the board through the list's bottom bar.
    game_->Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::PeaceEquipments);
    game_->Frames(3);
    game_->Tap(*game_->Current<MainScreen>()->GetNode().Find("BottomBar/PeaceEquipment"));
    ASSERT_TRUE(game_->StepUntil([&] { return game_->Current<PeaceEquipmentScreen>(); }));
    game_->Frames(10);
    PeaceEquipmentScreen& list = *game_->Current<PeaceEquipmentScreen>();
    Tarnwell::Game::UI::Peace::InfoButtonPart* info = nullptr;
    // The card is found by the id of the piece, so the test does not depend on how the list is
    // sorted.
    for (auto* card : list.GetNode().GetComponentsInChildren<PeaceEquipmentItem>(false)) {
        if (card->Id() == turret) info = card->GetPart<Tarnwell::Game::UI::Peace::InfoButtonPart>();
    }
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->openInfoButton.Get(), nullptr);
    game_->Tap(info->openInfoButton->GetNode());
    PressSet();
    ASSERT_TRUE(game_->StepUntil([&] { return game_->Current<PeaceEquipmentScreen>(); }));
    game_->Frames(5);
    game_->Tap(*list.GetNode().Find("BottomBar/Main"));
    ASSERT_TRUE(game_->StepUntil([&] { return game_->Current<MainScreen>(); }));
    // The drone goes in through the manager directly, so the board is checked for both routes: the
    // turret by the screens, the drone by the call.
    peace_->SetEquipment(Type::Drone, drone);
    field = &Settle();
    EXPECT_EQ(Shown(View(*field, Type::Turret)), Art(Info(Type::Turret, Rarity::Legendary)));
    EXPECT_EQ(Shown(View(*field, Type::Drone)), Art(Info(Type::Drone, Rarity::Epic)));
    // No car was ever added, so its slot has to stay hidden while its neighbours fill.
    EXPECT_EQ(Shown(View(*field, Type::Car)), "");
    // Shown proves which sprite is set, not that it reaches the picture; comparing pixels with the
    // empty box covers that.
    EXPECT_NE(Box(*field, Type::Turret).Pixels(), empty.Pixels()) << "the piece is drawn";

    // The first game ends before the second starts on the same folder. Nothing is added or slotted
    // after this, so what the views show next can come from the save alone.
    game_->Quit();

    // Back under the main screen, as the player comes back, past the time-away alert.
    Start();
    auto screens = game_->Resolve<ZazeZode::UI::ScreenSystem>();
    if (game_->Current<MainScreen>() == nullptr) {
        // Not awaited either: Settle below waits until the screen system has finished the close.
        Platform::Forget(screens->CloseScreen(screens->CurrentScreen(), true));
    }
    field = &Settle();
    ASSERT_NE(game_->Current<MainScreen>(), nullptr);
    std::vector<Type> order;
    for (WorldPeaceEquipmentViewController* view : Views(*field)) {
        ASSERT_NE(view, nullptr);
        order.push_back(view->type);
    }
    // Comparing the whole list also fixes the number of views at four, with no type twice.
    EXPECT_EQ(order, (std::vector<Type>{Type::Generator, Type::Drone, Type::Turret, Type::Car}));
    EXPECT_EQ(Shown(View(*field, Type::Turret)), Art(Info(Type::Turret, Rarity::Legendary)));
    EXPECT_EQ(Shown(View(*field, Type::Drone)), Art(Info(Type::Drone, Rarity::Epic)));
    EXPECT_EQ(Shown(View(*field, Type::Generator)), "");
    auto localization = game_->Resolve<Core::ILocalizationManager>();
    for (const char* language : {"en", "ru"}) {
        localization->SetLanguage(language);
        game_->Frames(5);
        game_->Shot(std::string("board_peace_equipment_") + language);
    }

    // A larger field, set up anew, shows them too.
    ASSERT_TRUE(game_->Resolve<Tarnwell::Game::Board::SlotsManager>()->SetNewField(
        Game::FieldKeys::Field_5x7.ToString()));
    // For some frames the old field may still be the one found, and it is settled already.
    // Requiring a different address stops the wait from ending on it; the old pointer is compared
    // here and not followed.
    ASSERT_TRUE(game_->StepUntil([&] {
        FieldController* larger = Field(*game_);
        return larger != nullptr && larger != field && Settled(*larger);
    }));
    field = &Settle();
    EXPECT_EQ(Shown(View(*field, Type::Turret)), Art(Info(Type::Turret, Rarity::Legendary)));
    EXPECT_EQ(Shown(View(*field, Type::Car)), "");
    game_->Shot("board_peace_equipment_5x7");
}

TEST_F(PeaceBoardTest, ATakenOutOrReplacedPieceLeavesNothingBehind) {
    Start();
    // Two pieces of one type compete for one slot, so setting the second has to replace the first.
    const std::string common = Own(Type::Car, Rarity::Common);
    const std::string rare = Own(Type::Car, Rarity::Rare);
    FieldController* field = &ShownBoard(*game_);
    const Platform::Image empty = Box(*field, Type::Car);

    peace_->SetEquipment(Type::Car, common);
    game_->Frames(5);
    EXPECT_EQ(Shown(View(*field, Type::Car)), Art(Info(Type::Car, Rarity::Common)));
    peace_->SetEquipment(Type::Car, rare);
    game_->Frames(5);
    EXPECT_EQ(Shown(View(*field, Type::Car)), Art(Info(Type::Car, Rarity::Rare)));

    // The id is read from the slot itself, so the screen opens on the piece in use and its button
    // removes it.
    PressSetOnInfo(Type::Car, peace_->UsedEquipments().at(Type::Car)->Id);
    // An emptied slot may be missing from the map or hold a null piece; both count as empty.
    // contains comes first because at throws on a missing key.
    ASSERT_FALSE(peace_->UsedEquipments().contains(Type::Car) &&
                 peace_->UsedEquipments().at(Type::Car));
    field = &Settle();
    EXPECT_EQ(Shown(View(*field, Type::Car)), "");
    // All 1024 pixels must match, so a leftover shadow, frame or sprite in the box would fail here
    // even with the container hidden.
    EXPECT_EQ(Box(*field, Type::Car).Pixels(), empty.Pixels()) << "the board as before";
}

}  // namespace
}  // namespace Bunker
