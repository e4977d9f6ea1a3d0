// The board played through the program's input, headless: scripted taps on the first station
// spawn items that fly in, a drag merges two equal items, a drag onto the bunker feeds it, and
// a restart finds the board and the bunker score as they were left. Releases onto the bunker
// follow its rules, with their board alerts.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/board/model/storages/StoragesState.h"
#include "game/board/scene/alerts/BlackAlert.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/EndDrag.h"
#include "game/board/scene/input/PositionItemController.h"
#include "game/board/scene/input/StartDrag.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/board/scene/items/StationItemController.h"
#include "game/board/scene/messages/FeedPreviewEnded.h"
#include "game/board/scene/messages/FeedPreviewStarted.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/start/AppController.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/offline/OfflineScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "platform/reactive/MessageBus.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using Tarnwell::Game::UI::Main::ItemInfoPanel;
using Tarnwell::Game::UI::Main::MainInfoController;
using Tarnwell::Game::UI::Main::MainScreen;
using ZazeZode::Game::MergeItemKeys;

// The path is built from the nodes' current names and must match the scene's hierarchy, because
// the script's steps find their targets by it. It goes into the JSON unescaped, so a name must not
// contain a quote or a backslash.
std::string SlotPath(const FieldController& field, const BaseSlotController& slot) {
    return "Board/" + field.GetNode().Name() + "/Slots/" + slot.GetNode().Name();
}

// Only the field's name varies; the anchor and the bunker below it are named the same under every
// field.
std::string BunkerPath(const FieldController& field) {
    return "Board/" + field.GetNode().Name() + "/BunkerAnchor/Bunker";
}

// Plays a script through the program's input queue, as `bunker --script` does; each frame
// runs after the script's; afterFrame sees every frame.
void Play(HeadlessGame& game, const std::string& json,
          const std::function<void(const Platform::ScriptedInput&)>& afterFrame = {}) {
    // A script that does not parse fails the test but only leaves Play: a fatal assertion returns
    // from the function it stands in, and the calling test carries on.
    std::string error;
    std::optional<Platform::InputScript> script = Platform::InputScript::Parse(json, error);
    ASSERT_TRUE(script) << error;
    Platform::ScriptedInput driver(
        std::move(*script), game.Resolve<Platform::Input>()->SharedQueue(),
        std::make_shared<Platform::CanvasPointLocator>(game.Resolve<Platform::SceneManager>()));
    // The cap keeps a script that never ends from hanging the test. At 60 updates a second, 2000
    // frames are about 33 seconds of script, and a longer one fails the check after the loop.
    for (int frame = 0; frame < 2000 && !driver.Finished(); ++frame) {
        driver.Update(1.0 / 60.0);
        game.Frames(1);
        if (afterFrame) afterFrame(driver);
    }
    EXPECT_TRUE(driver.Finished());
    // Three frames more let the game react to the script's last input before the caller looks at
    // the result.
    game.Frames(3);
}

// Empty slots are skipped before the predicate is asked, so it can take its item by reference. The
// first match in the field's order is returned, or null. The predicate runs once for each filled
// slot up to the match, which lets a caller count matches in it.
BaseSlotController* SlotWith(const FieldController& field, const auto& isWanted) {
    for (const auto& [id, slot] : field.SlotControllers()) {
        if (BaseItemController* item = slot->Item(); item != nullptr && isWanted(*item))
            return slot;
    }
    return nullptr;
}

// Two slots holding merge items of one kind, if there are.
std::optional<std::pair<BaseSlotController*, BaseSlotController*>> EqualPair(
    const FieldController& field) {
    // Each pair is looked at once, with j starting after i. Only the first item is cast to a merge
    // item, which leaves out stations and the like; the second needs no cast because an equal data
    // id makes it the same kind. The earliest pair in slot order wins.
    const auto& slots = field.SlotControllers();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* first = dynamic_cast<MergeItemController*>(slots[i].second->Item());
        if (first == nullptr) continue;
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            BaseItemController* second = slots[j].second->Item();
            if (second != nullptr && second->DataId() == first->DataId()) {
                return std::make_pair(slots[i].second, slots[j].second);
            }
        }
    }
    return std::nullopt;
}

TEST(BoardPlayTest, TappedStationItemsFlyInMergeAndFeedTheBunkerAndStaySaved) {
    TestSupport::TempDir data;
    // These outlive the block below, which ends the first game, and carry what the second start
    // must find.
    std::string mergedId;
    int scoreAfter = 0;
    int levelAfter = 0;
    std::size_t mergedSlot = 0;
    {
        // The first game lives in its own block so that it is destroyed before another one opens
        // the same data folder.
        HeadlessGame game(data.Path());
        FieldController& field = ShownBoard(game);
        auto progression = game.Resolve<ProgressionManager>();
        auto slots = game.Resolve<SlotsManager>();
        BaseSlotController* station = SlotWith(field, [](BaseItemController& item) {
            return dynamic_cast<StationItemController*>(&item);
        });
        ASSERT_NE(station, nullptr) << "a new game starts with its first station";

        // Each tap spawns an item that flies from the station into the first free slot.
        bool sawFlight = false;
        std::optional<std::pair<BaseSlotController*, BaseSlotController*>> pair;
        // What the station gives is drawn, so the number of taps is not fixed. The loop stops at
        // the first equal pair, and 16 taps without one fail the assertion after it.
        for (int tap = 0; tap < 16 && !pair; ++tap) {
            Play(game, R"({"steps": [{"tap": ")" + SlotPath(field, *station) + R"("}]})",
                 [&](const Platform::ScriptedInput&) {
                     // The flight may be over when Play returns, so it is looked for in every
                     // frame and remembered once seen.
                     for (const auto& [id, slot] : field.SlotControllers()) {
                         sawFlight = sawFlight || slot->IsSetProcess();
                     }
                 });
            // Pairs are sought only on a settled board, since an item still in flight does not yet
            // stand in its slot.
            ASSERT_TRUE(game.StepUntil([&] { return Settled(field); }));
            pair = EqualPair(field);
        }
        EXPECT_TRUE(sawFlight) << "a spawned item flies in and its slot waits for it";
        ASSERT_TRUE(pair) << "the station gave no two equal items";
        auto [from, to] = *pair;
        for (const auto& [id, slot] : field.SlotControllers()) {
            // The model's saved slot and the slot on the scene must agree on being empty, so an
            // item missing on either side is caught.
            const SlotSaveData* saved = slots->GetSlotItem(id);
            ASSERT_EQ(slot->IsEmpty(), saved->IsEmpty()) << "every spawned item has its view";
            if (BaseItemController* item = slot->Item()) {
                // The positions are compared in world space, so the item must really stand on its
                // slot, not just belong to it.
                EXPECT_NEAR(item->GetTransform().Position().x, slot->GetTransform().Position().x,
                            0.01f);
                EXPECT_NEAR(item->GetTransform().Position().y, slot->GetTransform().Position().y,
                            0.01f);
            }
        }

        // A drag lights the equal item's slot and carries the item; the release merges both.
        const ZazeZode::Game::MergeItemKey kind = from->Item()->DataId();
        // Light and drag exist only until the release, so the callback notes them in flags while
        // the script runs.
        bool sawLight = false;
        bool shotDrag = false;
        Play(game,
             R"({"steps": [{"drag": ")" + SlotPath(field, *from) + R"(", "to": ")" +
                 SlotPath(field, *to) + R"(", "duration": 0.5}]})",
             [&](const Platform::ScriptedInput&) {
                 // Frames before the item is picked up and after it is let go are skipped.
                 auto* drag = InGame<PositionItemController>(game);
                 if (drag == nullptr || !drag->IsDragging()) return;
                 sawLight = sawLight || to->IsLit();
                 BaseItemController* dragged = drag->Item();
                 // One picture is taken, as soon as the item is lower than half a unit above the
                 // midpoint between the two slots. With slots at y 2 and -2 that is below 0.5.
                 // Nothing is asserted on it, so a drag that never gets that low merely leaves no
                 // picture.
                 if (!shotDrag && dragged != nullptr &&
                     dragged->GetTransform().Position().y <
                         (from->GetTransform().Position().y + to->GetTransform().Position().y) / 2 +
                             0.5f) {
                     game.Shot("board_drag", 150);
                     shotDrag = true;
                 }
             });
        EXPECT_TRUE(sawLight);
        // The merge may still be under way when the script ends, so both slots are read only after
        // the board has settled.
        ASSERT_TRUE(game.StepUntil([&] { return Settled(field); }));
        EXPECT_TRUE(from->IsEmpty());
        ASSERT_NE(to->Item(), nullptr);
        EXPECT_NE(to->Item()->DataId(), kind) << "the merge gives the next grade";
        EXPECT_FALSE(to->IsLit());
        game.Frames(10);
        game.Shot("board_merged", 150);

        // Onto the bunker: it eats the merged item and pays what its kind's feeding gives,
        // score or energy: which chain the station gave is up to its draws.
        mergedId = to->Item()->Id();
        // The index is kept rather than the slot's pointer, because the slot controllers go with
        // this game and the next start builds its own.
        mergedSlot = static_cast<std::size_t>(to->GetSlotId().Index);
        const auto* feeding =
            to->Item()->Data()->GetComponent<ZazeZode::Game::FeedingRewardComponent>();
        // A kind without a feeding reward would leave nothing to check the payment against.
        ASSERT_NE(feeding, nullptr);
        // The cast gives null for any other kind of reward, and that null is what selects the
        // score and level check below.
        const auto energy =
            std::dynamic_pointer_cast<ZazeZode::Game::EnergyReward>(feeding->Reward);
        auto energies = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
        // The amounts before the feeding are copied when this lambda is created, so it has to
        // stand ahead of the drag. Everything else is captured by reference and read afresh at
        // each call.
        auto paid = [&, scoreBefore = progression->Score(), levelBefore = progression->Level(),
                     energyBefore = energy ? energies->GetEnergyAmount(energy->EnergyKey) : 0] {
            if (energy) return energies->GetEnergyAmount(energy->EnergyKey) > energyBefore;
            // Either rise counts, because a new level may come with a lower score. Going from
            // level 1 with score 8 to level 2 with score 1 fails the score comparison but passes
            // the level one.
            return progression->Level() > levelBefore || progression->Score() > scoreBefore;
        };
        // The half second after the drag gives the bunker time to take the item before the slot is
        // checked.
        Play(game, R"({"steps": [{"drag": ")" + SlotPath(field, *to) + R"(", "to": ")" +
                       BunkerPath(field) + R"(", "duration": 0.5}, {"wait": 0.5}]})");
        EXPECT_TRUE(to->IsEmpty());
        // The slot must be empty in the saved model too, not only on the scene, or the item would
        // be back at the next start.
        EXPECT_TRUE(slots->GetSlotItem(to->GetSlotId())->IsEmpty());
        // The payment may arrive some frames after the item has gone, so it is waited for.
        EXPECT_TRUE(game.StepUntil(paid))
            << (energy ? "no energy" : "no score") << " for the feeding";
        // Both are read after the payment has come and before the game quits, so they are the
        // values the save has to hold.
        scoreAfter = progression->Score();
        levelAfter = progression->Level();
        game.Quit();
    }
    // The next start finds the board and the bunker as they were left.
    HeadlessGame game(data.Path());
    FieldController& field = ShownBoard(game);
    auto progression = game.Resolve<ProgressionManager>();
    EXPECT_EQ(progression->Score(), scoreAfter);
    EXPECT_EQ(progression->Level(), levelAfter);
    // The item was eaten, so neither its id nor anything else in its old slot may return with the
    // save.
    EXPECT_EQ(field.GetItemById(mergedId), nullptr);
    EXPECT_TRUE(field.SlotControllers().at(mergedSlot).second->IsEmpty());
}

// A saved board of one farmer, two first stations, a chest and both storages, one holding an
// item; in a fresh data folder.
void SaveFeedingBoard(const std::filesystem::path& data) {
    HeadlessGame game(data);
    ASSERT_TRUE(game.Started());
    // The list below has one first station; the other is the one that a new game starts with.
    auto factory = game.Resolve<ItemsFactory>();
    for (const auto& kind :
         {MergeItemKeys::Item::Farmer_1, MergeItemKeys::Station::FirstStation_1,
          MergeItemKeys::Chest::ChestBlue, MergeItemKeys::Storage::QuantumTransfer,
          MergeItemKeys::Storage::TimeCapsule, MergeItemKeys::Item::Farmer_2}) {
        // No slot is named, so the factory finds a place for each item itself. Tests therefore
        // look the items up by kind, not by position.
        ASSERT_TRUE(factory->CreateItem(kind.ToString(), std::nullopt, std::nullopt, nullptr));
    }
    // The game is quit before the caller starts another one on the same folder, which then loads
    // this board.
    game.Quit();
}

TEST(BoardPlayTest, TheBunkerEatsWhatItMayAndRefusesTheRestWithItsAlerts) {
    TestSupport::TempDir data;
    SaveFeedingBoard(data.Path());
    HeadlessGame game(data.Path());
    FieldController& field = ShownBoard(game);
    BunkerController* bunker = field.Bunker();
    ASSERT_NE(bunker, nullptr);
    auto* alert = InGame<BlackAlert>(game);
    ASSERT_NE(alert, nullptr);
    auto progression = game.Resolve<ProgressionManager>();
    auto storages = game.Resolve<StoragesManager>();
    auto slots = game.Resolve<SlotsManager>();
    // nth counts down on items of the wanted kind alone, since && stops at the first false part.
    // With two first stations, 0 gives the first in slot order and 1 the second; asking for more
    // gives null.
    auto itemOf = [&](const ZazeZode::Game::MergeItemKey& kind, int nth = 0) {
        BaseSlotController* slot = SlotWith(
            field, [&](BaseItemController& item) { return item.DataId() == kind && nth-- == 0; });
        return slot != nullptr ? slot->Item() : nullptr;
    };
    BaseItemController* farmer = itemOf(MergeItemKeys::Item::Farmer_1);
    BaseItemController* station = itemOf(MergeItemKeys::Station::FirstStation_1);
    BaseItemController* chest = itemOf(MergeItemKeys::Chest::ChestBlue);
    BaseItemController* full = itemOf(MergeItemKeys::Storage::TimeCapsule);
    BaseItemController* empty = itemOf(MergeItemKeys::Storage::QuantumTransfer);
    // All five are plain pointers into the board and are used throughout the test, so a missing
    // one has to stop it here.
    ASSERT_TRUE(farmer && station && chest && full && empty);
    // The time capsule is owned and holds an item.
    auto storageState = game.Resolve<StoragesState>();
    // The capsule is filled through the state directly, not by play. The other storage is left as
    // it was and serves as the empty one.
    storageState->AddStorage(MergeItemKeys::Storage::TimeCapsule.ToString());
    storageState->AddItemInStorage(MergeItemKeys::Storage::TimeCapsule.ToString(),
                                   MergeItemKeys::Item::Farmer_2.ToString());
    ASSERT_FALSE(storages->GetStorageSaveData(MergeItemKeys::Storage::TimeCapsule)->Items.empty());

    // The messages are recorded beside the text on the view, so the test can tell an alert that
    // was not sent from one that was not shown.
    std::vector<std::string> published;
    auto listening = game.Resolve<Platform::MessageBus>()->Receive<BlackAlertInfo>().Subscribe(
        [&](const BlackAlertInfo& info) { published.push_back(info.Text); });
    // The release goes straight to the bunker, without a drag. Three frames later the shown text
    // is read, and it may still be that of an earlier alert, so an unchanged text is how a silent
    // refusal appears.
    auto alertAfter = [&](BaseItemController& item) {
        const bool taken = bunker->TrySetItem(item);
        game.Frames(3);
        return std::make_pair(taken, alert->ShownText());
    };
    // The look of the bunker's level idles; a hover opens the mouth until it leaves; a dragged
    // merge item swells the creature until its release.
    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::OpenKraken);
    // Starts are kept whole because their contents are checked; for the ends a count is enough.
    std::vector<FeedPreviewStarted> previews;
    int previewEnds = 0;
    auto bus = game.Resolve<Platform::MessageBus>();
    auto previewing = bus->Receive<FeedPreviewStarted>().Subscribe(
        [&](const FeedPreviewStarted& preview) { previews.push_back(preview); });
    auto previewEnded =
        bus->Receive<FeedPreviewEnded>().Subscribe([&](const FeedPreviewEnded&) { ++previewEnds; });
    // An empty asset id would mean that the bunker has no look to animate, and the animation
    // checks below would say little.
    ASSERT_FALSE(bunker->CurrentCatAssetGUID().empty());
    EXPECT_EQ(bunker->CurrentAnimation(), "idle");
    // No drag has been announced, so the hover itself opens the mouth, and leaving closes it
    // again.
    bunker->EnterItem(*chest);
    EXPECT_EQ(bunker->CurrentAnimation(), "mouth_open");
    EXPECT_EQ(bunker->AnimationSource(), BunkerAnimationSource::Enter);
    bunker->ExitItem(*chest);
    EXPECT_EQ(bunker->CurrentAnimation(), "idle");
    EXPECT_TRUE(previews.empty()) << "a chest feeds no score";
    // Publishing the message is enough to start the bunker's reaction; no pointer input takes
    // part.
    bus->Publish(StartDrag{farmer});
    // The swelling takes time, so the scale is compared with its full value only after 30 frames.
    game.Frames(30);
    EXPECT_EQ(bunker->AnimationSource(), BunkerAnimationSource::Drag);
    EXPECT_NEAR(bunker->GetTransform().LocalScale().x, bunker->scaleValue.x, 0.001f);
    // While a drag is on, the hover must not take over as the animation's source. If it did,
    // leaving the bunker would close the mouth in the middle of the drag.
    bunker->EnterItem(*farmer);
    EXPECT_EQ(bunker->AnimationSource(), BunkerAnimationSource::Drag) << "the drag opened it";
    ASSERT_EQ(previews.size(), 1u) << "the farmer previews the score it feeds";
    EXPECT_EQ(previews[0].StatInfo.StatType, ZazeZode::Game::StatsType::Feed);
    EXPECT_GT(previews[0].StatInfo.Value, 0);
    bunker->ExitItem(*farmer);
    // Two ends stand against one start: ExitItem has been called for the chest and for the farmer,
    // while only the farmer gave a preview.
    EXPECT_EQ(previewEnds, 2);
    EXPECT_EQ(bunker->CurrentAnimation(), "mouth_open") << "only the drag's end closes it";
    // The end of the drag undoes both of its effects, the open mouth and the scale, which returns
    // to 1.
    bus->Publish(EndDrag{});
    game.Frames(30);
    EXPECT_EQ(bunker->CurrentAnimation(), "idle");
    EXPECT_NEAR(bunker->GetTransform().LocalScale().x, 1.0f, 0.001f);

    // Switched off (the tutorial does): every release is refused, without a word.
    progression->ChangeAvailableState(false);
    // No alert has been shown so far, so the expected text is still the empty one.
    EXPECT_EQ(alertAfter(*farmer), std::make_pair(false, std::string()));
    // The bunker must be on again here, or the refusals below would have this cause instead of
    // their own.
    progression->ChangeAvailableState(true);

    EXPECT_EQ(alertAfter(*full).first, false);
    // The whole list is compared, so exactly one message has been sent since the subscription.
    // That also proves the release on the switched-off bunker sent none.
    EXPECT_EQ(published,
              std::vector<std::string>{"Empty the storage before feeding it to the bunker"});
    EXPECT_EQ(alert->ShownText(), "Empty the storage before feeding it to the bunker");
    EXPECT_TRUE(alert->IsShowing());
    game.Frames(12);
    game.Shot("board_alert", 150);
    // A first station beside another asks the feed alert screen; the only one left is the
    // last of its chain.
    BaseItemController* other = itemOf(MergeItemKeys::Station::FirstStation_1, 1);
    ASSERT_NE(other, nullptr);
    // The list is emptied so that the next check sees only what this release publishes.
    published.clear();
    EXPECT_EQ(alertAfter(*other).first, false);
    EXPECT_TRUE(published.empty());
    // The id is copied first, because the item is about to be removed and its controller must not
    // be read afterwards.
    const std::string otherId = other->Id();
    // The item is taken out of its slot and out of the item storage, as two separate steps. It was
    // the second match, so the station found at the start remains and is now the only one of its
    // kind.
    slots->RemoveItemFromSlot(otherId);
    game.Resolve<ItemStorageService>()->RemoveItem(otherId);
    game.Frames(2);
    // The same kind was refused without an alert a moment ago. Now that no other first station is
    // left, the refusal comes with its text.
    EXPECT_EQ(alertAfter(*station).first, false);
    EXPECT_EQ(alert->ShownText(), "The bunker won't eat the last station of its chain");
    // A chest asks the feed alert screen and stays; no new alert text.
    EXPECT_EQ(alertAfter(*chest).first, false);
    // The text is still the previous alert's, which shows that the chest brought up none of its
    // own.
    EXPECT_EQ(alert->ShownText(), "The bunker won't eat the last station of its chain");
    EXPECT_NE(field.GetItemById(chest->Id()), nullptr);

    // An empty storage and a merge item are eaten: they leave the board.
    const std::string emptyId = empty->Id();
    // The ids are copied while the items still exist; once eaten, they can only be asked for by
    // id.
    const std::string farmerId = farmer->Id();
    const int score = progression->Score();
    const int level = progression->Level();
    // Both are released without a frame between them, so the bunker has to accept a second item
    // straight after the first.
    EXPECT_TRUE(bunker->TrySetItem(*empty));
    EXPECT_TRUE(bunker->TrySetItem(*farmer));
    EXPECT_EQ(bunker->CurrentAnimation(), "eat");
    game.Frames(5);
    EXPECT_EQ(field.GetItemById(emptyId), nullptr);
    EXPECT_EQ(field.GetItemById(farmerId), nullptr);
    // The model must have let go of the farmer as well, not only the scene.
    EXPECT_EQ(slots->GetSlotIdByItemId(farmerId), SlotId::None());
    // Feeding may raise the level instead of leaving a higher score, so either rise will do.
    EXPECT_TRUE(progression->Score() > score || progression->Level() > level);
}

// The main screen stands over the board: taps and drags pass through it to the board, a tap
// on an item selects it into the info block, which grows and shrinks back when a drag starts,
// and its item panel previews what the bunker would get for the item hovering over it.
TEST(BoardPlayTest, TheBoardIsPlayedThroughTheMainScreenWhosePanelPreviewsTheFeed) {
    TestSupport::TempDir data;
    SaveFeedingBoard(data.Path());
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    // A later launch reports the time away over the main screen first; OK closes it.
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Current<Tarnwell::Game::UI::OfflineScreen>() != nullptr; }));
    // The offline screen gets a few frames before its button is tapped.
    game.Frames(5);
    game.Tap(game.Current<Tarnwell::Game::UI::OfflineScreen>()->okButton->GetNode());
    ItemInfoPanel* panel = nullptr;
    MainInfoController* info = nullptr;
    // The condition also fills panel and info on each call, so after it holds they belong to the
    // main screen that met it. Each part is null-checked because the screen, its panel and the
    // field may turn up in different frames.
    ASSERT_TRUE(game.StepUntil([&] {
        auto* main = game.Current<MainScreen>();
        info = main != nullptr ? main->infoController.Get() : nullptr;
        auto panels = main != nullptr
                          ? main->GetNode().GetComponentsInChildren<ItemInfoPanel>(false)
                          : std::vector<ItemInfoPanel*>{};
        // An empty list gives null, which keeps the wait going instead of reading a missing front
        // element.
        panel = panels.empty() ? nullptr : panels.front();
        FieldController* field = Field(game);
        return panel != nullptr && field != nullptr && Settled(*field);
    }));
    FieldController& field = *Field(game);
    auto slots = game.Resolve<SlotsManager>();
    BaseSlotController* station = SlotWith(field, [](BaseItemController& item) {
        return dynamic_cast<StationItemController*>(&item) != nullptr;
    });
    ASSERT_NE(station, nullptr);
    // Only filled slots are counted, so one spawned item shows as a difference of exactly one.
    auto filled = [&] {
        int count = 0;
        for (const auto& [id, slot] : field.SlotControllers()) count += slot->IsEmpty() ? 0 : 1;
        return count;
    };
    const int before = filled();
    Play(game, R"({"steps": [{"tap": ")" + SlotPath(field, *station) + R"("}]})");
    // The spawned item has to land before it counts, because its slot has no item on it while it
    // flies.
    ASSERT_TRUE(game.StepUntil([&] { return Settled(field); }));
    EXPECT_EQ(filled(), before + 1) << "the tap reached the station";
    // The tap went through to the board and did not leave the main screen for another one.
    EXPECT_NE(game.Current<MainScreen>(), nullptr);

    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::OpenKraken);
    BaseSlotController* home = SlotWith(field, [](BaseItemController& item) {
        return item.DataId() == MergeItemKeys::Item::Farmer_1;
    });
    ASSERT_NE(home, nullptr);
    // This is the title before the farmer is tapped, kept to show that the tap changes it.
    const std::string farmerName = panel->titleText.Get()->Text();
    // The second of waiting lets the info block finish growing, since its scale is compared with
    // the full selected value below.
    Play(game, R"({"steps": [{"tap": ")" + SlotPath(field, *home) + R"("}, {"wait": 1.0}]})");
    EXPECT_EQ(InGame<ChooseSlotController>(game)->ChoosenSlot(), home);
    EXPECT_NE(panel->titleText.Get()->Text(), farmerName) << "the panel shows the tapped farmer";
    EXPECT_FLOAT_EQ(info->container.Get()->LocalScale().x, info->selectedScale.x);
    Platform::Slider& preview = *panel->tempProgressSlider.Get();
    // The bar may already stand above zero, so its present value is the mark that the preview has
    // to pass.
    const float score = preview.Value();
    float most = score;
    // The preview lasts only while the item hovers, so the highest value of all frames is kept.
    // The drag is slower than those in the first test, which leaves more frames over the bunker.
    Play(game,
         R"({"steps": [{"drag": ")" + SlotPath(field, *home) + R"(", "to": ")" + BunkerPath(field) +
             R"(", "duration": 1.5}]})",
         [&](const Platform::ScriptedInput&) { most = std::max(most, preview.Value()); });
    EXPECT_GT(most, score) << "the hovering farmer's feed is previewed on the panel's bar";
    EXPECT_FLOAT_EQ(info->container.Get()->LocalScale().x, 1.0f) << "the drag shrank the block";
    // The slot on the scene and its saved counterpart are both checked, so an item that only
    // vanished from view would be noticed.
    EXPECT_TRUE(home->IsEmpty());
    EXPECT_TRUE(slots->GetSlotItem(home->GetSlotId())->IsEmpty()) << "the farmer was fed";
}

TEST(BoardPlayTest, ReleasesSnapBackMoveOrSelectAndAFullBoardSpawnsNothing) {
    TestSupport::TempDir data;
    SaveFeedingBoard(data.Path());
    HeadlessGame game(data.Path());
    FieldController& field = ShownBoard(game);
    auto* drag = InGame<PositionItemController>(game);
    auto* choose = InGame<ChooseSlotController>(game);
    ASSERT_TRUE(drag && choose);
    auto slots = game.Resolve<SlotsManager>();
    BaseSlotController* home = SlotWith(field, [](BaseItemController& item) {
        return item.DataId() == MergeItemKeys::Item::Farmer_1;
    });
    ASSERT_NE(home, nullptr);
    BaseItemController* farmer = home->Item();
    const std::string farmerId = farmer->Id();
    // The drag controller is driven directly, so the release point is exact and no script is
    // needed. The item jumps to the point in one step. The slot passed in must hold an item, since
    // it is dereferenced at once.
    auto release = [&](BaseSlotController& from, Platform::Vector3 at) {
        drag->ChooseItem(*from.Item(), &from);
        drag->HandleDrag({at.x, at.y});
        EXPECT_TRUE(drag->IsDragging());
        game.Frames(2);
        drag->HandleEnd({at.x, at.y});
        // The controller has to be free as soon as the release returns, before any frame runs. The
        // three frames after that let the item reach its place.
        EXPECT_TRUE(drag->IsEmpty());
        EXPECT_FALSE(drag->IsDragging());
        game.Frames(3);
    };
    // The item must sit exactly at its parent's origin; a slot without an item counts as a no
    // instead of failing on null.
    auto standsIn = [](const BaseSlotController& slot) {
        const BaseItemController* item = slot.Item();
        return item != nullptr && item->GetTransform().LocalPosition() == Platform::Vector3::Zero();
    };

    // Onto its own slot: refused, back in place, and that slot is the selected one.
    release(*home, home->GetTransform().Position());
    EXPECT_TRUE(standsIn(*home));
    // A refused release on the item's own slot works like a selection of it.
    EXPECT_EQ(choose->ChoosenSlot(), home);
    // Off the field: back in place, nothing selected.
    release(*home, Platform::Vector3(0.0f, -7.5f, 0.0f));
    EXPECT_TRUE(standsIn(*home));
    // The previous release had selected this slot, so null here proves that the selection was
    // cleared.
    EXPECT_EQ(choose->ChoosenSlot(), nullptr);
    // Onto a free slot: the item moves there and that slot is selected.
    BaseSlotController* free = nullptr;
    // The loop does not stop at the first hit, so the last free slot in the field's order is the
    // one used.
    for (const auto& [id, slot] : field.SlotControllers()) {
        if (slot->IsEmpty()) free = slot;
    }
    ASSERT_NE(free, nullptr);
    release(*home, free->GetTransform().Position());
    EXPECT_TRUE(home->IsEmpty());
    EXPECT_TRUE(standsIn(*free));
    // The id is compared to show that the same farmer moved, not that another item took its place.
    EXPECT_EQ(free->Item()->Id(), farmerId);
    // The model has to follow the move, or the next start would put the farmer back in its old
    // slot.
    EXPECT_EQ(slots->GetSlotIdByItemId(farmerId), free->GetSlotId());
    EXPECT_EQ(choose->ChoosenSlot(), free);

    // A full board: the station spawns nothing and no slot waits for a flight.
    auto factory = game.Resolve<ItemsFactory>();
    // Each round must fill one slot for the loop to end, so a creation that fails stops the test
    // at once.
    while (slots->IsHaveEmptySlot()) {
        ASSERT_TRUE(factory->CreateItem(MergeItemKeys::Item::Farmer_1.ToString(), std::nullopt,
                                        std::nullopt, nullptr));
    }
    // The slots are filled in the model first; their items on the scene are read below, so the
    // board has to settle before that.
    ASSERT_TRUE(game.StepUntil([&] { return Settled(field); }));
    auto* station = dynamic_cast<StationItemController*>(
        SlotWith(field, [](BaseItemController& item) {
            return dynamic_cast<StationItemController*>(&item) != nullptr;
        })->Item());
    ASSERT_NE(station, nullptr);
    std::vector<std::string> before;
    // Each slot is read without a null check, which holds only because the board is full and
    // settled.
    for (const auto& [id, slot] : field.SlotControllers()) before.push_back(slot->Item()->Id());
    // The click is given to the station itself, so no pointer input or selection is involved.
    station->OnClick();
    game.Frames(10);
    EXPECT_TRUE(Settled(field));
    // The ids are compared slot by slot, which catches an item that was replaced or moved as well
    // as a new one.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(field.SlotControllers()[i].second->Item()->Id(), before[i]);
    }
}

}  // namespace
}  // namespace Bunker
