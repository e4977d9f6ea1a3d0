// The bunker-equipment screen on the shipped prefab: the cards of one slot type by rarity with
// the slotted piece first, the placeholders filling the grid, the type tabs, the slots' cards
// and the total of the main buffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/keys/ScreenKeys.h"
#include "game/ui/peace/ActiveEquipmentSlot.h"
#include "game/ui/peace/AmountPart.h"
#include "game/ui/peace/EquipmentsTpyeButtonsController.h"
#include "game/ui/peace/InfoButtonPart.h"
#include "game/ui/peace/LevelPart.h"
#include "game/ui/peace/MainBuffController.h"
#include "game/ui/peace/PeaceEquipmentInfoScreenParams.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "game/ui/peace/PeaceTypeButton.h"
#include "game/ui/peace/UiPeaceEquipmentViewController.h"
#include "game/ui/peace/UsePart.h"
#include "platform/engine/Node.h"
#include "tests/game/ui/peace/PeaceWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using namespace Peace;

// Runs the bunker-equipment screen against the equipment manager and reads back its views: the
// grid of pieces, the slots' cards, the bunker picture and the total of the main buffs. SetUp
// makes the screen without showing it, so a test can own or slot pieces before it calls Open.
// Later changes go through the manager or through clicks. The slots' cards and the total are read
// straight after a change, while the grid is read only after frames have passed, so the waits
// between steps matter.
class PeaceEquipmentScreenTest : public PeaceWorld {
protected:
    void SetUp() override {
        PeaceWorld::SetUp();
        // Both members are plain pointers that own nothing, and list points at a component held by
        // the screen.
        screen = &MakeScreen<PeaceEquipmentScreen>("prefabs/peace/PeaceEquipmentScreen");
        list = screen->peaceEquipmentsController.Get();
        ASSERT_NE(list, nullptr);
    }
    void Open() {
        Show(*screen);
        Seconds(0.1);
    }
    template <class T>
    std::vector<T*> All() {
        return screen->GetNode().GetComponentsInChildren<T>(true);
    }
    ActiveEquipmentSlot& Slot(Type type) {
        for (ActiveEquipmentSlot* slot : All<ActiveEquipmentSlot>()) {
            if (slot->type == type) return *slot;
        }
        // googletest's ASSERT macros work only in functions that return void. A missing slot is
        // therefore thrown, which fails the running test.
        throw std::runtime_error("no slot");
    }
    PeaceTypeButton& Tab(Type type) {
        for (PeaceTypeButton* tab : All<PeaceTypeButton>()) {
            if (tab->type == type) return *tab;
        }
        throw std::runtime_error("no tab");
    }
    // The cards' piece ids as the grid shows them, placeholders as "-".
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        Platform::Node& content = *list->content.Get();
        // Ids are gathered in child order, which the tests take as the order of the grid.
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            Platform::Node& child = content.Child(i);
            if (!child.ActiveSelf()) continue;
            auto* card = child.GetComponent<PeaceEquipmentItem>();
            // A card without save data is a placeholder. Children that carry no card at all are
            // left out.
            if (card != nullptr) ids.push_back(card->SaveData() ? card->Id() : "-");
        }
        return ids;
    }
    // Takes the first controller found, so the screen must have at least one.
    std::string MainBuff() { return Label(All<MainBuffController>().front()->valueText); }

    PeaceEquipmentScreen* screen = nullptr;
    PeaceEquipmentsController* list = nullptr;
};

TEST_F(PeaceEquipmentScreenTest, ListsTheTurretsByRarityThenFillsTheGrid) {
    // The pieces are owned in an order that is neither rising nor falling by rarity, so the
    // expected order can only come from sorting.
    const std::string common = Own(Type::Turret, Rarity::Common);
    const std::string legendary = Own(Type::Turret, Rarity::Legendary);
    const std::string rare = Own(Type::Turret, Rarity::Rare, 1, 3);
    // The drone must not reach the turret list: three cards are expected, not four.
    Own(Type::Drone, Rarity::Epic);
    Open();

    EXPECT_EQ(list->CurrentType(), Type::Turret);
    ASSERT_EQ(list->Cards().size(), 3u);
    // Fifteen cells less the three cards.
    EXPECT_EQ(list->Placeholders().size(), 12u);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{legendary, rare, common}));
    EXPECT_EQ(shown[3], "-");
    // Index 1 is the rare piece, owned at level 1 three times, hence "x3" and "Lv. 1" below.
    PeaceEquipmentItem& rareCard = *list->Cards()[1];
    EXPECT_EQ(Label(rareCard.GetPart<AmountPart>()->amountText), "x3");
    EXPECT_EQ(Label(rareCard.GetPart<LevelPart>()->levelText), "Lv. 1");
    EXPECT_FALSE(Active(&rareCard.GetPart<UsePart>()->GetNode()));
}

TEST_F(PeaceEquipmentScreenTest, PlacingAPieceRefreshesTheListWithTheSlottedCardFirst) {
    std::vector<std::string> ids;
    // The levels differ so that the four pieces make four cards and not one card with an amount of
    // 4.
    for (int level = 1; level <= 4; ++level)
        ids.push_back(Own(Type::Turret, Rarity::Common, level));
    Open();
    ASSERT_EQ(list->Cards().size(), 4u);

    manager->SetEquipment(Type::Turret, ids[2]);
    // The id is read back from the slot and not assumed to equal ids[2], since the slotted piece
    // is kept apart from the owned ones.
    const std::string worn = manager->UsedEquipments().at(Type::Turret)->Id;
    EXPECT_EQ(list->Cards().size(), 4u) << "refreshed a frame later";
    // The grid refreshes later than the manager changes, so frames must pass before its order and
    // its marks are read.
    Frame();
    Frame();
    ASSERT_EQ(list->Cards().size(), 4u) << "3 owned and the slotted one";
    EXPECT_EQ(list->Placeholders().size(), 11u);
    EXPECT_EQ(Shown().front(), worn);
    for (PeaceEquipmentItem* card : list->Cards()) {
        // One comparison covers both sides: the mark is on for the worn card and off on the other
        // three.
        EXPECT_EQ(Active(&card->GetPart<UsePart>()->GetNode()), card->Id() == worn);
    }

    manager->RemoveEquipmentFromSlot(Type::Turret);
    Frame();
    Frame();
    // The piece taken out of the slot is back among the owned ones, so the number of cards stays
    // at four.
    EXPECT_EQ(list->Cards().size(), 4u);
    for (PeaceEquipmentItem* card : list->Cards()) {
        EXPECT_FALSE(Active(&card->GetPart<UsePart>()->GetNode()));
    }
}

TEST_F(PeaceEquipmentScreenTest, PlaceholdersCompleteTheLastRow) {
    // maxEmptyItems less the cards of an unfinished row.
    const std::vector<std::pair<int, std::size_t>> cases = {
        {0, 15}, {3, 12}, {5, 15}, {10, 15}, {12, 13}};
    for (const auto& [cards, placeholders] : cases) {
        // Pieces pile up from case to case: going from 3 to 5 adds only levels 4 and 5. The card
        // counts must therefore rise down the table.
        for (int i = OwnedStacks(Type::Car); i < cards; ++i) Own(Type::Car, Rarity::Common, i + 1);
        // Set on the list itself, the type rebuilds the cards at once, even when it is already
        // Car. A click on the shown tab does not, as the next test checks.
        list->SetEquipmentType(Type::Car);
        EXPECT_EQ(list->Cards().size(), static_cast<std::size_t>(cards));
        EXPECT_EQ(list->Placeholders().size(), placeholders) << cards << " cards";
    }
}

TEST_F(PeaceEquipmentScreenTest, TabsSwitchTheListAndTheShownTabIsLeftAlone) {
    Own(Type::Turret, Rarity::Common);
    const std::string drone = Own(Type::Drone, Rarity::Rare);
    Open();
    EquipmentsTpyeButtonsController& tabs = *All<EquipmentsTpyeButtonsController>().front();
    // Colours are compared with the tab's own settings, so a restyled prefab does not break the
    // test.
    EXPECT_EQ(Tab(Type::Turret).bg.Get()->GetColor(), Tab(Type::Turret).activeBgColor);
    EXPECT_EQ(Tab(Type::Drone).bg.Get()->GetColor(), Tab(Type::Drone).inactiveBgColor);

    // A piece owned while shown appears only when the list is made again.
    Own(Type::Turret, Rarity::Epic);
    Click(Tab(Type::Turret).button.Get());
    EXPECT_EQ(list->Cards().size(), 1u);

    Click(Tab(Type::Drone).button.Get());
    EXPECT_EQ(tabs.CurrentType(), Type::Drone);
    ASSERT_EQ(list->Cards().size(), 1u);
    EXPECT_EQ(list->Cards().front()->Id(), drone);
    EXPECT_EQ(Tab(Type::Drone).bg.Get()->GetColor(), Tab(Type::Drone).activeBgColor);
    EXPECT_EQ(Tab(Type::Turret).icon.Get()->GetColor(), Tab(Type::Turret).inactiveIconColor);

    Click(Tab(Type::Turret).button.Get());
    // Leaving the tab and coming back made the list again, so the epic piece now counts too.
    EXPECT_EQ(list->Cards().size(), 2u);

    // Each show starts on the turrets again.
    Click(Tab(Type::Car).button.Get());
    // The screen is closed on the car tab, so one that kept its last type would reopen on Car and
    // fail below.
    Hide(*screen);
    Open();
    EXPECT_EQ(list->CurrentType(), Type::Turret);
}

TEST_F(PeaceEquipmentScreenTest, SlotCardsFollowTheirOwnSlotOnly) {
    const std::string turret = Own(Type::Turret, Rarity::Rare);
    const std::string drone = Own(Type::Drone, Rarity::Common);
    // Slotted before the screen opens, so this card is filled by the show. The drone below is
    // slotted while the screen is open and tests the live update.
    manager->SetEquipment(Type::Turret, turret);
    const std::string worn = manager->UsedEquipments().at(Type::Turret)->Id;
    Open();
    PeaceEquipmentItem& turretCard = *Slot(Type::Turret).item.Get();
    EXPECT_TRUE(Active(&turretCard.GetNode()));
    EXPECT_EQ(turretCard.Id(), worn);
    EXPECT_FALSE(Active(&Slot(Type::Drone).item.Get()->GetNode()));

    manager->SetEquipment(Type::Drone, drone);
    // Read without a frame in between: unlike the grid, a slot's card follows the manager at once.
    EXPECT_TRUE(Active(&Slot(Type::Drone).item.Get()->GetNode()));
    EXPECT_EQ(turretCard.Id(), worn) << "a placement elsewhere changes nothing";

    manager->RemoveEquipmentFromSlot(Type::Drone);
    EXPECT_FALSE(Active(&Slot(Type::Drone).item.Get()->GetNode()));
    EXPECT_TRUE(Active(&turretCard.GetNode()));
}

TEST_F(PeaceEquipmentScreenTest, RefillingACardDropsWhatItsPartsHeard) {
    Own(Type::Turret, Rarity::Common);
    Own(Type::Turret, Rarity::Rare);
    Open();
    PeaceEquipmentItem& card = *Slot(Type::Turret).item.Get();
    // Each placement wears the first owned piece and returns the worn one.
    for (int i = 0; i < 4; ++i) {
        // The front piece is looked up again on each pass, because every placement changes the
        // list of owned pieces.
        manager->SetEquipment(Type::Turret, manager->Equipments().at(Type::Turret).front()->Id);
    }
    const std::string second = manager->UsedEquipments().at(Type::Turret)->Id;
    // Only the info button's click, however often the card was filled.
    EXPECT_EQ(card.Id(), second);
    // Four placements fill the card four times. If a refill kept the earlier subscriptions, the
    // count would grow with each one.
    EXPECT_EQ(card.Disp().Count(), 1u);
    Frame();
    Click(Slot(Type::Turret).item.Get()->GetPart<InfoButtonPart>()->openInfoButton.Get());
    // Leftover handlers would show up here as well, since one click would then ask for several
    // screens.
    ASSERT_EQ(screens->shown.size(), 1u);
    const auto info = screens->ParamsOf<PeaceEquipmentInfoScreenParams>(
        ZazeZode::Game::ScreenKeys::AlertOrder::PeaceEquipmentInfo);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(*info.front(), PeaceEquipmentInfoScreenParams(Type::Turret, second));
}

TEST_F(PeaceEquipmentScreenTest, MainBuffSumsTheSlottedPiecesInSinglePrecision) {
    // In single precision this sum lies just above 0.3, at about 0.30000001, and the text rounds
    // up to 31. The 0.25F below is exact and stays at 25.
    EXPECT_EQ(MainBuffController::ValueText(0.1F + 0.2F), "+31%");
    EXPECT_EQ(MainBuffController::ValueText(0.0F), "+0%");
    EXPECT_EQ(MainBuffController::ValueText(0.25F), "+25%");

    Open();
    EXPECT_EQ(MainBuff(), "+0%");
    // Common level 1 feeds 2%, a rare one at level 3 feeds 4% + 2 * 0.8%.
    manager->SetEquipment(Type::Car, Own(Type::Car, Rarity::Common));
    EXPECT_EQ(MainBuff(), "+2%");
    manager->SetEquipment(Type::Generator, Own(Type::Generator, Rarity::Rare, 3));
    // The expected sum is grouped piece by piece, because float addition can depend on its order.
    // It comes to about 0.076, which rounds up to 8%.
    EXPECT_EQ(MainBuff(), MainBuffController::ValueText(0.02F + (0.04F + 0.016F)));
    manager->RemoveEquipmentFromSlot(Type::Car);
    // Only the rare piece is left, with about 0.056, which is shown as 6%.
    EXPECT_EQ(MainBuff(), MainBuffController::ValueText(0.04F + 0.016F));

    Click(All<MainBuffController>().front()->infoButton.Get());
    ASSERT_FALSE(screens->shown.empty());
    EXPECT_EQ(screens->shown.back().key,
              ZazeZode::Game::ScreenKeys::AlertOrder::StatsPeaceEquipments);
    EXPECT_FALSE(screens->shown.back().fast);
}

TEST_F(PeaceEquipmentScreenTest, TheBunkerPictureShowsTheSlottedPieces) {
    manager->SetEquipment(Type::Drone, Own(Type::Drone, Rarity::Epic));
    Open();
    for (UiPeaceEquipmentViewController* view : All<UiPeaceEquipmentViewController>()) {
        // Compares both ways: the drone's view must be on and the view of every other type off.
        EXPECT_EQ(Active(view->container.Get()), view->type == Type::Drone);
    }
    manager->SetEquipment(Type::Car, Own(Type::Car, Rarity::Common));
    // The picture is given a moment to follow a change made while the screen is open.
    Seconds(0.1);
    for (UiPeaceEquipmentViewController* view : All<UiPeaceEquipmentViewController>()) {
        if (view->type == Type::Car) {
            EXPECT_TRUE(Active(view->container.Get()));
        }
    }
    EXPECT_FALSE(Active(screen->generateEquipmentButton.Get()));

    // The picture listens only while its screen is shown.
    Hide(*screen);
    Seconds(0.1);
    manager->SetEquipment(Type::Generator, Own(Type::Generator, Rarity::Rare));
    // Time passes here too, so a late reaction of the hidden screen would still be caught by the
    // loop below.
    Seconds(0.1);
    for (UiPeaceEquipmentViewController* view : All<UiPeaceEquipmentViewController>()) {
        if (view->type == Type::Generator) {
            EXPECT_FALSE(Active(view->container.Get()));
        }
    }
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
