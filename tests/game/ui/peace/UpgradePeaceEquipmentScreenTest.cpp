// The upgrade alert on the shipped prefab and design data: the material list, choosing and
// unchoosing cards, the count selector, the preview and its cap, and the upgrade itself.
// Common pieces: level L needs 15 * L to rise, a unit of level L gives 5 * L when merged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/peace/AmountPart.h"
#include "game/ui/peace/ChangeCountButton.h"
#include "game/ui/peace/UpgradeButtonPart.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreen.h"
#include "platform/engine/Node.h"
#include "tests/game/ui/peace/PeaceWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using namespace Peace;

// Works the alert through clicks on stacks made in the manager, then checks the preview and, after
// a click on the upgrade button, the manager itself. A press on a card with a single unit toggles
// it at once, while a card offering several opens the count selector, whose OK button turns the
// count into a choice. The choice is a map from stack id to units, and the level, experience,
// labels and slider of the preview follow it. Open fills the fixture's pointers on its first call,
// so it must run before Card, Press, Chosen or Step.
class UpgradeScreenTest : public PeaceWorld {
protected:
    // The controllers are looked up once, through the references nested in the prefab, and stay in
    // use when later calls show the same screen for another piece.
    void Open(Type type, const std::string& id) {
        if (screen == nullptr) {
            screen = &MakeScreen<UpgradePeaceEquipmentScreen>(
                "prefabs/peace/UpgradePeaceEquipmentScreen");
            upgrade = screen->upgradeController.Get();
            list = upgrade->equipmentsController.Get();
            selector = upgrade->selectCountController.Get();
        } else {
            Hide(*screen);
        }
        Show(*screen, std::make_shared<const UpgradePeaceEquipmentScreenParams>(type, id));
    }
    // Searches the current cards on every call, since reopening the alert can change them. Null
    // means that the stack is not offered, which some tests expect.
    PeaceEquipmentItem* Card(const std::string& id) {
        for (PeaceEquipmentItem* card : list->Cards()) {
            if (card->Id() == id) return card;
        }
        return nullptr;
    }
    void Press(const std::string& id) {
        PeaceEquipmentItem* card = Card(id);
        // A fatal check in a helper leaves the helper but not the test, so the lines after a
        // failed Press still run.
        ASSERT_NE(card, nullptr) << id;
        Click(card->GetPart<UpgradeButtonPart>()->chooseButton.Get());
        // A count selector opened takes its buttons at the next frame.
        Frame();
    }
    // False for an unchosen card and also for an id without a card.
    bool Chosen(const std::string& id) {
        PeaceEquipmentItem* card = Card(id);
        return card != nullptr && card->GetPart<UpgradeButtonPart>()->IsChosen();
    }
    // Finds the button by its signed step, so -1 and 1 are different buttons; a step the prefab
    // lacks fails the test.
    void Step(int by) {
        for (const auto& ref : selector->changeCountButtons) {
            if (ref.Get()->count == by) return Click(ref.Get()->button.Get());
        }
        ADD_FAILURE() << "no step " << by;
    }

    UpgradePeaceEquipmentScreen* screen = nullptr;
    UpgradeController* upgrade = nullptr;
    UpgradePeaceEquipmentsController* list = nullptr;
    SelectCountController* selector = nullptr;
};

TEST_F(UpgradeScreenTest, TheMaterialListLeavesOutThePieceItselfAndTheSlottedOne) {
    // Of this stack of 3, one unit is the piece being upgraded, which leaves the "x2" expected
    // below.
    const std::string piece = Own(Type::Turret, Rarity::Common, 2, 3);
    const std::string single = Own(Type::Turret, Rarity::Common, 1);
    const std::string worn = Own(Type::Turret, Rarity::Rare);
    manager->SetEquipment(Type::Turret, worn);
    Open(Type::Turret, piece);

    ASSERT_EQ(list->Cards().size(), 2u);
    ASSERT_NE(Card(piece), nullptr);
    EXPECT_EQ(Label(Card(piece)->GetPart<AmountPart>()->amountText), "x2");
    EXPECT_NE(Card(single), nullptr);
    EXPECT_EQ(Card(worn), nullptr);
    // 3 cards taken, the slotted one given back for a placeholder.
    EXPECT_EQ(list->Placeholders().size(), 13u);

    // A piece alone in its stack is not its own material.
    Open(Type::Turret, single);
    EXPECT_EQ(Card(single), nullptr);
    EXPECT_NE(Card(piece), nullptr);
}

TEST_F(UpgradeScreenTest, NothingChosenUpgradesNothing) {
    const std::string piece = Own(Type::Drone, Rarity::Common, 2);
    // A usable material is on hand, so the upgrade is unavailable because nothing is chosen, not
    // because nothing is owned.
    Own(Type::Drone, Rarity::Common, 1);
    Open(Type::Drone, piece);
    EXPECT_TRUE(Active(upgrade->unavailableUpgradeState.Get()));
    EXPECT_EQ(Label(upgrade->chosenItemsCountText), "Chosen: <color=#FEF1E2>0</color>");
    // The trailing space stands before the "+N" part, which is empty while no level is gained.
    EXPECT_EQ(Label(upgrade->levelText), "Lv. 2 ");
    EXPECT_EQ(Label(upgrade->newLevelText), "Lv. 2");
    EXPECT_EQ(Label(upgrade->titleText), "Scout drone");
    EXPECT_EQ(Label(upgrade->rarityText), "Common");
    Click(upgrade->upgradeButton.Get());
    EXPECT_EQ(manager->GetEquipment(Type::Drone, piece)->Level, 2);
    EXPECT_EQ(OwnedStacks(Type::Drone), 2);
}

TEST_F(UpgradeScreenTest, ASingleCardIsChosenAndUnchosenByPresses) {
    const std::string piece = Own(Type::Car, Rarity::Common, 1);
    // One unit of level 2 is worth 5 * 2 = 10, and being a single unit it is chosen without the
    // selector.
    const std::string material = Own(Type::Car, Rarity::Common, 2);
    Open(Type::Car, piece);

    Press(material);
    EXPECT_TRUE(Chosen(material));
    EXPECT_EQ(upgrade->SelectedItems(), (std::map<std::string, int>{{material, 1}}));
    EXPECT_FALSE(Active(upgrade->unavailableUpgradeState.Get()));
    EXPECT_EQ(Label(upgrade->chosenItemsCountText), "Chosen: <color=#FEF1E2>1</color>");
    // 10 experience: not yet the 15 of level 1.
    EXPECT_EQ(upgrade->TempLevel(), 1);
    EXPECT_FLOAT_EQ(upgrade->expSlider.Get()->Value(), 10.0F / 15.0F);

    Press(material);
    EXPECT_FALSE(Chosen(material));
    EXPECT_TRUE(upgrade->SelectedItems().empty());
    EXPECT_TRUE(Active(upgrade->unavailableUpgradeState.Get()));
    EXPECT_FLOAT_EQ(upgrade->expSlider.Get()->Value(), 0.0F);
}

TEST_F(UpgradeScreenTest, TheCountSelectorStaysWithinOneAndTheOffer) {
    const std::string piece = Own(Type::Generator, Rarity::Common, 1, 3);
    Open(Type::Generator, piece);
    Press(piece);
    ASSERT_TRUE(selector->IsOpen());
    EXPECT_FALSE(Active(upgrade->container.Get()));
    EXPECT_EQ(selector->Count(), 2) << "the stack less the piece itself";
    EXPECT_EQ(Label(selector->countText), "2");

    // Pairs of a step and the count after it. They run on from one another, starting at 2, so
    // their order matters: +10 is held at 2, -1 gives 1, the next -1 and -10 are held at 1, +1
    // gives 2 and the last +1 is held there.
    const std::vector<std::pair<int, int>> steps = {{10, 2},  {-1, 1}, {-1, 1},
                                                    {-10, 1}, {1, 2},  {1, 2}};
    for (const auto& [by, count] : steps) {
        Step(by);
        EXPECT_EQ(selector->Count(), count) << "after " << by;
    }
    for (const auto& ref : selector->changeCountButtons) {
        EXPECT_EQ(Label(ref.Get()->countText), ChangeCountButton::StepText(ref.Get()->count));
    }
    // The loop above compares the buttons with StepText itself, so these fixed strings pin down
    // the format: a bare sign for a step of one, sign and number for larger steps.
    EXPECT_EQ(ChangeCountButton::StepText(10), "+10");
    EXPECT_EQ(ChangeCountButton::StepText(-5), "-5");
    EXPECT_EQ(ChangeCountButton::StepText(1), "+");
    EXPECT_EQ(ChangeCountButton::StepText(-1), "-");

    // Closed: nothing chosen.
    Click(selector->closeButton.Get());
    EXPECT_FALSE(selector->IsOpen());
    EXPECT_TRUE(Active(upgrade->container.Get()));
    EXPECT_TRUE(upgrade->SelectedItems().empty());

    Press(piece);
    Step(-1);
    Click(selector->okButton.Get());
    EXPECT_FALSE(selector->IsOpen());
    // The piece's own id may appear as material: it stands for the other units of its stack.
    EXPECT_EQ(upgrade->SelectedItems(), (std::map<std::string, int>{{piece, 1}}));
    EXPECT_TRUE(Chosen(piece));
}

TEST_F(UpgradeScreenTest, MergingPreviewsAndUpgradesThePiece) {
    const std::string piece = Own(Type::Turret, Rarity::Common, 1);
    const std::string material = Own(Type::Turret, Rarity::Common, 3, 4);
    Open(Type::Turret, piece);
    const std::string before = Label(upgrade->currentBuffValueText);

    // 4 units of level 3 give 60: level 1 needs 15, level 2 needs 30, 15 left of level 3's 45.
    Press(material);
    ASSERT_TRUE(selector->IsOpen());
    // OK without any step takes the whole offer, here all 4 units.
    Click(selector->okButton.Get());
    EXPECT_EQ(upgrade->TempLevel(), 3);
    EXPECT_FLOAT_EQ(upgrade->NewExp(), 15.0F);
    EXPECT_FLOAT_EQ(upgrade->expSlider.Get()->Value(), 15.0F / 45.0F);
    EXPECT_EQ(Label(upgrade->newLevelText), "Lv. 3");
    // The gain is the previewed level less the present one, 3 - 1.
    EXPECT_EQ(Label(upgrade->levelText), "Lv. 1 <color=#2B9C06>+2</color>");
    EXPECT_EQ(Label(upgrade->currentBuffValueText), "2%");
    EXPECT_EQ(Label(upgrade->nextBuffValueText), "3%");

    Click(upgrade->upgradeButton.Get());
    // The id comes from the controller rather than from the variable piece, so the check still
    // holds if merging moves the piece to another stack id.
    const auto upgraded = manager->GetEquipment(Type::Turret, upgrade->EquipmentId());
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->Level, 3);
    EXPECT_EQ(upgraded->ExpProgress, 15);
    EXPECT_TRUE(upgrade->SelectedItems().empty());
    EXPECT_EQ(Label(upgrade->levelText), "Lv. 3 ");
    // Taken before anything was chosen and equal to the current value in the preview: choosing
    // materials changes the next value, not this one.
    EXPECT_EQ(before, "2%");
    Frame();
    Frame();
    EXPECT_TRUE(list->Cards().empty()) << "the materials are spent and the piece stands alone";
}

TEST_F(UpgradeScreenTest, ThePreviewAndTheUpgradeStopAtTheMaximumLevel) {
    const std::string piece = Own(Type::Drone, Rarity::Common, 9);
    // 125 + 120 + 115 would pass level 10's need of 135 and level 11's of 150.
    std::vector<std::string> materials;
    // Together 360, while level 9 needs 135 to rise. The first card's 125 falls short of that, and
    // the second brings the total to 245 and the piece to its cap.
    for (int level : {25, 24, 23}) materials.push_back(Own(Type::Drone, Rarity::Legendary, level));
    Open(Type::Drone, piece);
    for (const std::string& material : materials) Press(material);
    EXPECT_EQ(upgrade->TempLevel(), 10);
    EXPECT_FLOAT_EQ(upgrade->NewExp(), 0.0F);
    // At the cap the slider is full although the experience is 0; dividing by a next level's need
    // would have given an empty one.
    EXPECT_FLOAT_EQ(upgrade->expSlider.Get()->Value(), 1.0F);
    EXPECT_EQ(Label(upgrade->levelText), "Lv. 9 <color=#2B9C06>+1</color>");

    Click(upgrade->upgradeButton.Get());
    const auto upgraded = manager->GetEquipment(Type::Drone, upgrade->EquipmentId());
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->Level, 10);
    EXPECT_TRUE(manager->IsMaxLevel(Type::Drone, upgraded->Id));
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
