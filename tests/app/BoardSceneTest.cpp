// The board scene in the whole program on the shipped content: a saved board holding one item
// of every kind comes back after a restart with each view standing in its slot and drawn;
// releases onto slots follow the slots' rules; the views follow their models; a view whose item
// is merged away while its picture loads is released.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/progress/EnemyProgressItemSaveData.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/ItemViewCreator.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/items/AdsItemController.h"
#include "game/board/scene/items/ChangeHealthController.h"
#include "game/board/scene/items/ChestItemController.h"
#include "game/board/scene/items/EnemyItemController.h"
#include "game/board/scene/items/MerchantItemController.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/board/scene/items/SkeletonItemController.h"
#include "game/board/scene/items/SpriteItemController.h"
#include "game/board/scene/items/StationItemController.h"
#include "game/board/scene/items/StorageItemController.h"
#include "game/board/scene/items/TimeStationItemController.h"
#include "game/board/scene/slots/ItemSlotController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/start/AppController.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Forget.h"
#include "platform/canvas/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SpriteAssets.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Pixels.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKeys;

// One of every kind, as the board's item templates tell them apart.
const std::vector<std::string>& EveryKind() {
    static const std::vector<std::string> kinds = {
        MergeItemKeys::Item::Farmer_1.ToString(),
        MergeItemKeys::Station::FirstStation_1.ToString(),
        MergeItemKeys::Station::Radio_1.ToString(),
        MergeItemKeys::Chest::ChestBlue.ToString(),
        MergeItemKeys::Storage::QuantumTransfer.ToString(),
        MergeItemKeys::Storage::TimeCapsule.ToString(),
        MergeItemKeys::Enemy::Zombie_1.ToString(),
        MergeItemKeys::Enemy::Merchant.ToString(),
        MergeItemKeys::Enemy::Ads_chest.ToString(),
        MergeItemKeys::Item::Farmer_1.ToString(),
    };
    return kinds;
}

std::vector<BaseSlotController*> Slots(const FieldController& board) {
    std::vector<BaseSlotController*> slots;
    for (const auto& [id, slot] : board.SlotControllers()) slots.push_back(slot);
    return slots;
}

// A board saved with one item of every kind, in a fresh data folder.
void SaveEveryKind(const std::filesystem::path& data) {
    HeadlessGame game(data);
    ASSERT_TRUE(game.Started());
    auto factory = game.Resolve<ItemsFactory>();
    ASSERT_TRUE(factory);
    for (const std::string& kind : EveryKind()) {
        ASSERT_TRUE(factory->CreateItem(kind, std::nullopt, std::nullopt, nullptr)) << kind;
    }
    game.Quit();
}

BaseSlotController* SlotOf(FieldController& board, const std::string& dataId, int nth = 0) {
    for (BaseSlotController* slot : Slots(board)) {
        BaseItemController* item = slot->Item();
        if (item != nullptr && item->DataId().ToString() == dataId && nth-- == 0) return slot;
    }
    return nullptr;
}

BaseSlotController* EmptySlot(FieldController& board) {
    for (BaseSlotController* slot : Slots(board)) {
        if (slot->IsEmpty()) return slot;
    }
    return nullptr;
}

TEST(BoardSceneTest, ASavedBoardComesBackWithEveryKindInItsSlotAndDrawn) {
    TestSupport::TempDir data;
    SaveEveryKind(data.Path());
    HeadlessGame game(data.Path());
    FieldController& board = ShownBoard(game);
    auto slots = game.Resolve<SlotsManager>();
    ASSERT_EQ(Slots(board).size(), slots->FieldSlots().size());

    // Each saved item has its view, of its kind's class, standing on its slot.
    std::map<std::string, int> kinds;
    for (BaseSlotController* slot : Slots(board)) {
        const SlotSaveData* saved = slots->GetSlotItem(slot->GetSlotId());
        ASSERT_NE(saved, nullptr);
        BaseItemController* item = slot->Item();
        ASSERT_EQ(item == nullptr, saved->IsEmpty()) << slot->GetSlotId().Index;
        if (item == nullptr) continue;
        EXPECT_EQ(item->Id(), saved->ItemId());
        const Platform::Vector3 at = item->GetTransform().Position();
        const Platform::Vector3 slotAt = slot->GetTransform().Position();
        EXPECT_NEAR(at.x, slotAt.x, 0.01f);
        EXPECT_NEAR(at.y, slotAt.y, 0.01f);
        EXPECT_TRUE(item->IsWasInSlot());
        ASSERT_NE(item->ViewController(), nullptr);
        ++kinds[item->Type().fullName];
    }
    for (const char* kind :
         {"MergeItemController", "StationItemController", "TimeStationItemController",
          "ChestItemController", "StorageItemController", "EnemyItemController",
          "MerchantItemController", "AdsItemController"}) {
        EXPECT_GT(kinds[std::string("Tarnwell.Game.Board.") + kind], 0) << kind;
    }
    const Platform::Image shot = game.Shot("board_scene", 150);
    ASSERT_EQ(shot.Width(), kWidth);
    ASSERT_EQ(shot.Height(), kHeight);
    Platform::Camera* camera = GameScene(game)->FindFirstOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    const Platform::Color background{0x1E, 0x2A, 0x33, 0xFF};
    const Platform::Color slotColour{0x43, 0x55, 0x63, 0xFF};
    for (BaseSlotController* slot : Slots(board)) {
        // Screen points have y up; the image's rows go down.
        const Platform::Vector3 p = camera->WorldToScreenPoint(slot->GetTransform().Position());
        const Platform::RectF box{p.x - 20, static_cast<float>(kHeight) - p.y - 20, 40, 40};
        EXPECT_EQ(TestSupport::CountNear(shot, box, background, 6), 0) << slot->GetSlotId().Index;
        const int plain = TestSupport::CountNear(shot, box, slotColour, 12);
        if (slot->IsEmpty()) {
            EXPECT_GT(plain, 1000) << "an empty slot shows its background";
        } else {
            EXPECT_LT(plain, 800) << "the item's art covers slot " << slot->GetSlotId().Index;
        }
    }

    // A timed generator's count is drawn in the world, over its art.
    auto* radio = dynamic_cast<TimeStationItemController*>(
        SlotOf(board, MergeItemKeys::Station::Radio_1.ToString())->Item());
    ASSERT_TRUE(radio != nullptr && radio->countText.Get() != nullptr);
    EXPECT_EQ(radio->countText.Get()->Text(), radio->CountText());
    const Platform::Vector3 count =
        camera->WorldToScreenPoint(radio->countText.Get()->GetTransform().Position());
    const Platform::RectF countBox{count.x, static_cast<float>(kHeight) - count.y - 30, 40, 30};
    EXPECT_GT(TestSupport::CountNear(shot, countBox, Platform::Color{0xFF, 0xF4, 0xDE, 0xFF}, 12),
              60);

    // A storage's art is its skeleton, and it moves as its animation plays.
    BaseSlotController* storage = SlotOf(board, MergeItemKeys::Storage::TimeCapsule.ToString());
    auto* art = dynamic_cast<SkeletonItemController*>(storage->Item()->ViewController());
    ASSERT_NE(art, nullptr);
    ASSERT_TRUE(art->StartAnimation("action"));
    const Platform::Vector3 p = camera->WorldToScreenPoint(storage->GetTransform().Position());
    const Platform::RectF box{p.x - 45, static_cast<float>(kHeight) - p.y - 45, 90, 90};
    game.Frames(12);
    const Platform::Image early = game.Shot("board_scene_action", 150);
    game.Frames(12);
    const Platform::Image later = game.Shot("board_scene_action", 150);
    int changed = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
            changed += early.PixelAt(x, y) != later.PixelAt(x, y);
        }
    }
    EXPECT_GT(changed, 100) << "the frames of an animation differ";
}

TEST(BoardSceneTest, ReleasesOntoSlotsAndTheViewsFollowTheirModels) {
    TestSupport::TempDir data;
    SaveEveryKind(data.Path());
    HeadlessGame game(data.Path());
    FieldController& board = ShownBoard(game);
    auto slots = game.Resolve<SlotsManager>();
    auto merge = game.Resolve<MergeManager>();
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    BaseSlotController* first = SlotOf(board, farmer, 0);
    BaseSlotController* second = SlotOf(board, farmer, 1);
    BaseSlotController* storage = SlotOf(board, MergeItemKeys::Storage::TimeCapsule.ToString());
    BaseSlotController* empty = EmptySlot(board);
    ASSERT_TRUE(first && second && storage && empty);
    BaseItemController& dragged = *first->Item();
    const std::string draggedId = dragged.Id();

    // The refusals, in the order the slot asks.
    second->ChangeSetProcess(true);
    EXPECT_FALSE(second->TrySetItem(dragged)) << "an item still flies into the slot";
    second->ChangeSetProcess(false);
    EXPECT_FALSE(first->TrySetItem(dragged)) << "onto itself";
    EXPECT_FALSE(storage->TrySetItem(dragged)) << "a storage that does not take it";
    merge->SetAvailableItems({MergeItemKeys::Item::Farmer_2});
    EXPECT_FALSE(empty->TrySetItem(dragged)) << "a move while only some merges are allowed";
    merge->SetAvailableItems({});
    EXPECT_EQ(slots->GetSlotIdByItemId(draggedId).Index, first->GetSlotId().Index);

    // A move to a free slot is a swap in the model.
    EXPECT_TRUE(empty->TrySetItem(dragged));
    EXPECT_EQ(slots->GetSlotIdByItemId(draggedId).Index, empty->GetSlotId().Index);
    // An equal item is a merge: both leave the board for the next grade.
    EXPECT_TRUE(second->TrySetItem(dragged));
    EXPECT_EQ(slots->GetSlotItem(second->GetSlotId())->ItemId().empty(), false);
    EXPECT_NE(slots->GetSlotItem(second->GetSlotId())->ItemId(), draggedId);

    // A timed generator shows what it holds, then each change of its count.
    auto* radio = dynamic_cast<TimeStationItemController*>(
        SlotOf(board, MergeItemKeys::Station::Radio_1.ToString())->Item());
    ASSERT_NE(radio, nullptr);
    auto timers = game.Resolve<ItemsTimeManager>();
    const int count = timers->GetItemsCount(radio->Id());
    EXPECT_EQ(radio->CountText(), "x" + std::to_string(count));
    timers->FullRestore(radio->Id(), 3);
    EXPECT_EQ(radio->CountText(), "3");

    // A chest takes its opened look when it opened.
    auto* chest = dynamic_cast<ChestItemController*>(
        SlotOf(board, MergeItemKeys::Chest::ChestBlue.ToString())->Item());
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->IsOpened());
    chest->OnClick();
    EXPECT_TRUE(chest->IsOpened());

    // An enemy previews the blow of an item that deals damage, with its health as saved.
    BaseSlotController* enemySlot = SlotOf(board, MergeItemKeys::Enemy::Zombie_1.ToString());
    auto* enemy = dynamic_cast<EnemyItemController*>(enemySlot->Item());
    ASSERT_NE(enemy, nullptr);
    ChangeHealthController* health = enemy->changeHealthController.Get();
    EXPECT_FALSE(health->GetNode().ActiveSelf());
    // An enemy placed without its saved record previews nothing. The blow is the merged
    // farmer's, whose view the field makes in the merge's slot.
    ASSERT_TRUE(game.StepUntil([&] { return Settled(board); }));
    BaseItemController* weapon = second->Item();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->DataId(), MergeItemKeys::Item::Farmer_2);
    ASSERT_TRUE(weapon->Data()->HasComponent<ZazeZode::Game::DamageComponent>());
    enemy->ViewInteractWithItem(*weapon);
    EXPECT_FALSE(health->GetNode().ActiveSelf());
    // With its record, the preview reads the health saved there, and follows its changes.
    auto progress = game.Resolve<ProgressItemsManager>();
    const std::string zombie = MergeItemKeys::Enemy::Zombie_1.ToString();
    progress->UnlockSpecificItem(*game.Resolve<ZazeZode::Game::ProgressItemsConfig>()->Get(zombie),
                                 true);
    const int blow = weapon->Data()->GetComponent<ZazeZode::Game::DamageComponent>()->Value;
    const int maxHealth = enemy->Data()->GetComponent<ZazeZode::Game::HealthComponent>()->Value;
    ASSERT_GT(maxHealth, 2 * blow);
    ItemSaveData enemyItem(zombie);
    enemyItem.Id = enemy->Id();
    for (const int left : {maxHealth, 2 * blow, blow}) {
        SCOPED_TRACE(left);
        progress->SetHealth(enemyItem, left);
        enemy->ViewInteractWithItem(*weapon);
        EXPECT_TRUE(health->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(health->CurrentHealthShare(), static_cast<float>(left) / maxHealth);
        EXPECT_FLOAT_EQ(health->DamageShare(), static_cast<float>(blow) / left);
        EXPECT_EQ(health->ShowsDeath(), blow >= left) << "the killing blow shows death";
        enemy->HideInteractWithItem();
        EXPECT_FALSE(health->GetNode().ActiveSelf());
    }
}

// A sprite load that waits for the test to let it finish.
Platform::Task<std::shared_ptr<Platform::Sprite>> GatedSprite(Platform::CompletionSource<> gate,
                                                              Platform::AssetEntry entry) {
    co_await gate.GetTask();
    co_return Platform::LoadSpriteFile(entry.Path, entry.Address);
}

TEST(BoardSceneTest, AViewWhoseItemIsMergedAwayWhileItsPictureLoadsIsReleased) {
    TestSupport::TempDir data;
    SaveEveryKind(data.Path());
    HeadlessGame game(data.Path());
    FieldController& board = ShownBoard(game);
    auto slots = game.Resolve<SlotsManager>();
    auto assets = game.Resolve<Platform::AssetManager>();
    auto interactions = game.Resolve<ItemsInteractionsManager>();
    auto factory = game.Resolve<ItemsFactory>();
    Platform::Scene* scene = GameScene(game);
    const std::size_t shown = assets->TrackedInstanceCount();
    // From now on every picture loads only once the gate opens.
    Platform::CompletionSource<> gate;
    assets->RegisterLoader<Platform::Sprite>(
        {"Sprite"}, [gate](Platform::AssetEntry entry) { return GatedSprite(gate, entry); });
    // Two equal items of a kind no view has shown yet, so its picture still has to load: one
    // in the free slot, one where a storage stood. The field starts its own views of them.
    BaseSlotController* from = EmptySlot(board);
    BaseSlotController* onto = SlotOf(board, MergeItemKeys::Storage::TimeCapsule.ToString());
    ASSERT_TRUE(from && onto);
    slots->RemoveItemFromSlot(onto->Item()->Id());
    const auto dragged = factory->CreateItem(MergeItemKeys::Item::Farmer_5.ToString(),
                                             from->GetSlotId(), std::nullopt, nullptr);
    ASSERT_TRUE(dragged);
    const auto target = factory->CreateItem(MergeItemKeys::Item::Farmer_5.ToString(),
                                            onto->GetSlotId(), std::nullopt, nullptr);
    ASSERT_TRUE(target);
    ItemViewCreator creator(*scene->Resolver());
    game.Frames(10);
    const std::size_t before = assets->TrackedInstanceCount();
    bool done = false;
    BaseItemController* made = nullptr;
    auto create = [&](SlotId slot) -> Platform::Task<> {
        made = co_await creator.CreateItem(slot, *scene);
        done = true;
    };
    Platform::Forget(create(from->GetSlotId()));
    game.Frames(10);
    ASSERT_FALSE(done) << "the view waits for its picture";
    EXPECT_EQ(assets->TrackedInstanceCount(), before + 1) << "its template is made";

    // The merge takes the items out of their slots while the pictures load; then the loads end.
    ASSERT_TRUE(interactions->TryItemsInteraction(dragged->Id, target->Id));
    ASSERT_TRUE(slots->GetSlotItem(from->GetSlotId())->IsEmpty());
    gate.TrySetResult();
    ASSERT_TRUE(game.StepUntil([&] { return done && Settled(board); }));
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(from->IsEmpty());
    EXPECT_EQ(assets->TrackedInstanceCount(), shown)
        << "the late views are released; the field's view of the merged item stands alone";

    // The merged item's view, which nothing races, is kept; the field's own stands in the slot.
    done = false;
    Platform::Forget(create(onto->GetSlotId()));
    ASSERT_TRUE(game.StepUntil([&] { return done && Settled(board); }));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id(), slots->GetSlotItem(onto->GetSlotId())->ItemId());
    EXPECT_EQ(made->DataId(), MergeItemKeys::Item::Farmer_6);
    ASSERT_NE(onto->Item(), nullptr);
    EXPECT_EQ(onto->Item()->Id(), made->Id());
    EXPECT_NE(onto->Item(), made);
    creator.Release(*made);
    EXPECT_EQ(assets->TrackedInstanceCount(), shown);
}

}  // namespace
}  // namespace Bunker
