// The board's effects in the whole program: a merge plays the merge effect at the merged slot
// and a station's spawn the spawn effect at the station's slot; each goes back once played.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/scene/effects/BaseEffectsController.h"
#include "game/board/scene/effects/MergeEffectsController.h"
#include "game/board/scene/effects/SpawnEffectsController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKeys;

// The item's kind is tested before nth-- in the && chain, so the counter drops on matching slots
// alone. With farmers in slots A and B and nth 1, A compares 1 with 0 and leaves 0, then B
// compares 0 with 0 and is returned. Fewer matches than asked for give null.
BaseSlotController* SlotOf(FieldController& board, const std::string& dataId, int nth = 0) {
    for (const auto& [id, slot] : board.SlotControllers()) {
        BaseItemController* item = slot->Item();
        if (item != nullptr && item->DataId().ToString() == dataId && nth-- == 0) return slot;
    }
    return nullptr;
}

// Only the direct children of the controller's node are looked at, and the first one still playing
// wins. An idle effect left among them is passed over, and null means that nothing plays.
EffectController* PlayingIn(BaseEffectsController& effects) {
    Platform::Node& node = effects.GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        auto* effect = node.Child(i).GetComponent<EffectController>();
        if (effect != nullptr && effect->IsPlaying()) return effect;
    }
    return nullptr;
}

TEST(BoardEffectsTest, MergesAndSpawnsPlayTheirEffectsAtTheirSlots) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto factory = game.Resolve<ItemsFactory>();
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    const std::string station = MergeItemKeys::Station::FirstStation_1.ToString();
    // Two farmers make a pair to merge, and the station is there for the spawn case.
    for (const std::string& kind : {farmer, farmer, station}) {
        ASSERT_TRUE(factory->CreateItem(kind, std::nullopt, std::nullopt, nullptr)) << kind;
    }
    FieldController& board = ShownBoard(game);
    auto* merges = InGame<MergeEffectsController>(game);
    auto* spawns = InGame<SpawnEffectsController>(game);
    ASSERT_TRUE(merges && spawns);

    struct Case {
        const char* name;
        BaseEffectsController* effects;
        BaseSlotController* slot;
        std::function<bool()> act;
    };
    // The second farmer's slot receives and the first farmer is dragged, so the merge has two
    // different items of one kind.
    BaseSlotController* target = SlotOf(board, farmer, 1);
    BaseSlotController* stationSlot = SlotOf(board, station);
    ASSERT_TRUE(target && stationSlot);
    BaseItemController& dragged = *SlotOf(board, farmer, 0)->Item();
    // The station is addressed by its item's id, not by its slot.
    const std::string stationId = stationSlot->Item()->Id();
    auto stations = game.Resolve<StationManager>();
    // The lambdas only run when the loop calls them. They capture by reference, so they must stay
    // within this scope.
    const Case cases[] = {
        {"merge", merges, target, [&] { return target->TrySetItem(dragged); }},
        {"spawn", spawns, stationSlot, [&] { return stations->TrySpawnItem(stationId); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.act());
        // The effect is looked up before another frame runs, while it is still playing. The
        // pointer is used again after the wait below, so it relies on a finished effect being
        // kept.
        EffectController* effect = PlayingIn(*c.effects);
        ASSERT_NE(effect, nullptr);
        const Platform::Transform& slot = c.slot->GetNode().GetTransform();
        const Platform::Transform& placed = effect->GetNode().GetTransform();
        // Only x and y have to agree; depth is left out of the comparison.
        EXPECT_NEAR(placed.Position().x, slot.Position().x, 1e-4);
        EXPECT_NEAR(placed.Position().y, slot.Position().y, 1e-4);
        game.Frames(6);
        game.Shot(std::string("board_effect_") + c.name);
        // First the controller's own count must reach zero, then the effect's node must be
        // switched off.
        EXPECT_TRUE(game.StepUntil([&] { return c.effects->Playing() == 0; }));
        EXPECT_FALSE(effect->GetNode().ActiveSelf());
    }
}

}  // namespace
}  // namespace Bunker
