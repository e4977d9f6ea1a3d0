// The later tutorial entries of the design data in the running game: each starts once what
// it waits for has happened (a quest done, a rune or rocket fuel on the board, the bunker's
// equipment opened), is played through by taps where the overlay asks for them and by the
// player's moves on the board, and ends completed in the saved progress.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/TutorialKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/MilestoneTierCompleteScreen.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "platform/reactive/Disposable.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/screens/TutorialScreen.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Game::TutorialKeys;
using ZazeZode::Modules::Tutorial::TutorialManager;
using ZazeZode::Modules::Tutorial::TutorialSaveData;
using ZazeZode::Modules::Tutorial::TutorialsConfig;
using ZazeZode::Modules::Tutorial::TutorialState;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreen;

std::string Term(const ZazeZode::Core::ILocalizationManager& localization, const std::string& key,
                 const std::string& language) {
    return localization.Get(key, ZazeZode::Core::TermModification::DontModify, language, {})
        .value_or("");
}

class TutorialEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Started());
        ASSERT_TRUE(game_.StepUntil([&] {
            FieldController* field = Field(game_);
            return field != nullptr && Settled(*field);
        }));
        state_ = game_.Resolve<TutorialState>();
        manager_ = game_.Resolve<TutorialManager>();
        auto config = game_.Resolve<TutorialsConfig>();
        ASSERT_TRUE(state_ && manager_ && config);
        config->IsEnabled = true;
        config->IsLoggingEnabled = true;
    }

    // Every other entry stays completed; this one is new again.
    void Reopen(const ZazeZode::Core::TutorialKey& key) {
        const std::string id = key.ToString();
        state_->TutorialSaveList[id] = TutorialSaveData(id);
    }
    bool Completed(const ZazeZode::Core::TutorialKey& key) const {
        const TutorialSaveData* record = state_->GetTutorialSaveData(key.ToString());
        return record != nullptr && record->Completed;
    }
    void CreateItem(const ZazeZode::Game::MergeItemKey& kind) {
        ASSERT_TRUE(game_.Resolve<ItemsFactory>()->CreateItem(kind.ToString(), std::nullopt,
                                                              std::nullopt, nullptr));
        game_.Frames(2);
    }

    // Taps each overlay once it takes taps: on the lit copy where there is one, else on the
    // dialog box, and closes a tier's alert; move plays the player's board moves the overlay waits
    // for. Counts the overlays that had a character beside their dialog.
    bool PlayThrough(const ZazeZode::Core::TutorialKey& key,
                     const std::function<void(TutorialScreen&)>& move = {}) {
        manager_->AddConditionParams();
        return game_.StepUntil([&] {
            if (Completed(key)) return true;
            // The player closes the alert of a finished quest tier.
            if (auto* tier = game_.Current<Tarnwell::Game::UI::MilestoneTierCompleteScreen>()) {
                Platform::Forget(game_.Resolve<ZazeZode::Core::IScreenSystem>()->CloseScreen(
                    tier->SharedScreen(), false));
                return false;
            }
            TutorialScreen* overlay = game_.Current<TutorialScreen>();
            if (overlay == nullptr || !overlay->IsInteractable()) return false;
            if (overlay->Person() != nullptr) ++withPerson_;
            if (move) move(*overlay);
            if (Platform::RectTransform* copy = overlay->PointerInstance()) {
                game_.Tap(copy->GetNode());
            } else if (overlay->dialogContainer->GetNode().ActiveInHierarchy()) {
                game_.Tap(overlay->dialogContainer->GetNode());
            }
            game_.Frames(6);
            return Completed(key);
        });
    }

    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
    std::shared_ptr<TutorialState> state_;
    std::shared_ptr<TutorialManager> manager_;
    int withPerson_ = 0;
};

TEST_F(TutorialEntriesTest, EachQuestDoneLeadsToTheQuestsToTakeItsReward) {
    auto feats = game_.Resolve<Tarnwell::Game::Economy::FeatsMilestoneManager>();
    ASSERT_TRUE(feats);
    ASSERT_EQ(feats->Feats().size(), 3U);
    auto claimable = [&] {
        int count = 0;
        for (const auto& feat : feats->Feats()) count += feat.Completed && !feat.IsReceived;
        return count;
    };
    auto nothingStarts = [&](const char* why) {
        manager_->AddConditionParams();
        game_.Frames(30);
        EXPECT_EQ(game_.Current<TutorialScreen>(), nullptr) << why;
    };
    for (const auto* key :
         {&TutorialKeys::TakeQuest2, &TutorialKeys::TakeQuest3, &TutorialKeys::TakeQuest4}) {
        Reopen(*key);
    }
    nothingStarts("no quest is done yet");

    CreateItem(MergeItemKeys::Item::Farmer_1);  // the first quest: make a farmer
    ASSERT_EQ(claimable(), 1);
    ASSERT_TRUE(PlayThrough(TutorialKeys::TakeQuest2));
    EXPECT_EQ(claimable(), 0) << "the step pressed the reward button";
    EXPECT_GT(withPerson_, 0);
    EXPECT_TRUE(game_.StepUntil([&] { return game_.Current<TutorialScreen>() == nullptr; }));
    nothingStarts("the next one waits for the next quest");

    // The other two quests of the tier, one after the other.
    for (const auto* key : {&TutorialKeys::TakeQuest3, &TutorialKeys::TakeQuest4}) {
        for (const auto& feat : feats->Feats()) {
            if (!feat.Completed) {
                feats->CompleteFeat(feat);
                break;
            }
        }
        ASSERT_EQ(claimable(), 1);
        ASSERT_TRUE(PlayThrough(*key));
        EXPECT_EQ(claimable(), 0);
    }
}

TEST_F(TutorialEntriesTest, ARuneOfThePolicePostIsSelectedAndFedToTheBunker) {
    auto storage = game_.Resolve<ItemStorageService>();
    auto interactions = game_.Resolve<ItemsInteractionsManager>();
    Reopen(TutorialKeys::FeedRune);
    CreateItem(MergeItemKeys::Currency::Blue_rune_1);
    std::string rune;
    for (const auto& item : storage->Items()) {
        if (MergeItemKeys::Currency::Blue_rune_1.Equals(std::string_view(item.DataId))) {
            rune = item.Id;
        }
    }
    ASSERT_FALSE(rune.empty());

    int fed = 0;
    // The player taps the rune, then drags it onto the bunker.
    ASSERT_TRUE(PlayThrough(TutorialKeys::FeedRune, [&](TutorialScreen&) {
        const TutorialSaveData* record =
            state_->GetTutorialSaveData(TutorialKeys::FeedRune.ToString());
        if (record == nullptr || record->CompletedTasks.empty()) {
            auto* chooser = InGame<ChooseSlotController>(game_);
            for (const auto& [id, slot] : Field(game_)->SlotControllers()) {
                if (slot->Item() != nullptr && slot->Item()->Id() == rune)
                    chooser->ChooseItem(slot);
            }
        } else if (fed == 0) {
            fed += interactions->TryFeedItem(rune) ? 1 : 0;
        }
    }));
    EXPECT_EQ(fed, 1);
    EXPECT_EQ(storage->GetItem(rune), nullptr);
}

TEST_F(TutorialEntriesTest, RocketFuelOnTheBoardIsExplainedOnceWhateverItsGrade) {
    Reopen(TutorialKeys::InfoSignalRocket);
    CreateItem(MergeItemKeys::Currency::Rocket_rune_2);
    ASSERT_TRUE(PlayThrough(TutorialKeys::InfoSignalRocket));
    EXPECT_GE(withPerson_, 2) << "two dialogs, both with the character";

    // Another can later starts nothing.
    CreateItem(MergeItemKeys::Currency::Rocket_rune_1);
    manager_->AddConditionParams();
    game_.Frames(30);
    EXPECT_EQ(game_.Current<TutorialScreen>(), nullptr);
}

TEST_F(TutorialEntriesTest, OpeningTheBunkerEquipmentLeadsToItsScreenAndExplainsIt) {
    Reopen(TutorialKeys::GoPeaceEquipments);
    manager_->AddConditionParams();
    game_.Frames(30);
    EXPECT_EQ(game_.Current<TutorialScreen>(), nullptr) << "the equipment is not open yet";

    auto availability = game_.Resolve<Tarnwell::Game::Economy::AvailabilityManager>();
    availability->OpenFeature(ZazeZode::Game::OpenConditionKeys::PeaceEquipments);
    bool onEquipment = false;
    auto screens = game_.Resolve<ZazeZode::Core::IScreenSystem>();
    Platform::Disposable watching = screens->OnScreenChanged().Subscribe(
        [&](const std::shared_ptr<ZazeZode::Core::IBaseScreen>& screen) {
            onEquipment |= dynamic_cast<Tarnwell::Game::UI::Peace::PeaceEquipmentScreen*>(
                               screen.get()) != nullptr;
        });
    // The first text over the equipment screen in English, the second in Russian.
    auto localization = game_.Resolve<ZazeZode::Core::ILocalizationManager>();
    std::vector<std::string> texts;
    bool handShot = false;
    ASSERT_TRUE(PlayThrough(TutorialKeys::GoPeaceEquipments, [&](TutorialScreen& overlay) {
        if (!onEquipment && !handShot && overlay.PointerInstance() != nullptr) {
            game_.Frames(40);  // the hand has glided to the button and taps
            game_.Shot("tutorial_gear_button_en");
            handShot = true;
        }
        if (!onEquipment || overlay.Person() == nullptr || texts.size() == 2) return;
        game_.Frames(20);
        const bool english = texts.empty();
        texts.push_back(overlay.dialogText->Text());
        game_.Shot(std::string("tutorial_peace_") + (english ? "en" : "ru"));
        localization->SetLanguage(english ? "ru" : "en");
    }));
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0], Term(*localization, "Tutorial/PEACE_1", "en"));
    EXPECT_EQ(texts[1], Term(*localization, "Tutorial/PEACE_2", "ru"));
    EXPECT_TRUE(onEquipment) << "the step opened the equipment screen";
    EXPECT_TRUE(handShot);
}

}  // namespace
}  // namespace Bunker
