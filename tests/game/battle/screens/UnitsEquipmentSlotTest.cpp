// An item's look on the hero's skeleton: shown for what is worn, hidden for an empty slot, and
// a look the config no longer has replaced by one of the type and rarity, which is saved.
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/views/UnitsEquipmentSlot.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Node.h"
#include "tests/game/battle/screens/ScreensFixture.h"

namespace Tarnwell::Game::UI::Equipments::Tests {
namespace {

using Battle::UnitsEquipmentSlot;

class UnitsEquipmentSlotTest : public ScreensTest {
protected:
    // The nodes go before the base fixture is torn down, because their slots were injected from
    // its container.
    void TearDown() override {
        for (const auto& node : nodes_) Platform::Destroy(*node);
        ScreensTest::TearDown();
    }
    // Builds a slot by hand as a root with a child that carries the picture. The reference
    // returned points into the root, so nodes_ has to keep that root for the rest of the test.
    UnitsEquipmentSlot& MakeSlot(EquipmentsType type) {
        std::shared_ptr<Platform::Node> root = Platform::Node::Create("Slot");
        std::shared_ptr<Platform::Node> look = Platform::Node::Create("Look");
        look->SetParent(root.get());
        // Hidden from the start, so a look seen later proves that Init turned it on.
        look->SetActive(false);
        auto& slot = root->AddComponent<UnitsEquipmentSlot>();
        slot.Type = type;
        slot.viewSprite = Platform::ComponentRef<Platform::SpriteRenderer>(
            &look->AddComponent<Platform::SpriteRenderer>());
        slot.Inject(Container());
        nodes_.push_back(root);
        return slot;
    }
    // Reads the look node's own active flag, whatever the state of its parents.
    static bool LookShown(const UnitsEquipmentSlot& slot) {
        return slot.viewSprite.Get()->GetNode().ActiveSelf();
    }

private:
    std::vector<std::shared_ptr<Platform::Node>> nodes_;
};

TEST_F(UnitsEquipmentSlotTest, AWornItemShowsItsLookAndAnEmptySlotNone) {
    // Worn before Init runs, since Init is what settles the look.
    auto helm = Wear(EquipmentsType::Head, EquipmentsRarityType::Common);
    UnitsEquipmentSlot& head = MakeSlot(EquipmentsType::Head);
    UnitsEquipmentSlot& body = MakeSlot(EquipmentsType::Body);
    Run(head.Init());
    Run(body.Init());
    EXPECT_TRUE(LookShown(head));
    EXPECT_EQ(helm->ViewId, "helm");
    EXPECT_FALSE(LookShown(body)) << "nothing worn";
}

TEST_F(UnitsEquipmentSlotTest, ALookTheConfigLostIsReplacedByOneOfItsTypeAndRarityAndSaved) {
    auto helm = Wear(EquipmentsType::Head, EquipmentsRarityType::Common);
    // An id that the config does not list, set on the worn item itself.
    helm->ResetViewId("gone");
    UnitsEquipmentSlot& head = MakeSlot(EquipmentsType::Head);
    Run(head.Init());
    // Read from the worn item and not from the slot, so the replacement must have reached the
    // model.
    EXPECT_EQ(helm->ViewId, "helm") << "the only look of a common helm";
    EXPECT_TRUE(LookShown(head));
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Equipments::Tests
