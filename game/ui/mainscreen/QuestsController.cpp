/*
 * Shows one unlocked quest at a time and decides which of the quest card, the completed card and
 * the final state is seen. InitQuests rebuilds the working list from the manager and sets every
 * visibility from it; paging, rewards, tier changes and a language change all end there. Progress
 * events take a shorter way when the order of the list need not change. The index refers to the
 * rebuilt list, not to the manager's, so it is checked after each rebuild.
 */
#include "game/ui/mainscreen/QuestsController.h"

#include <algorithm>

#include "game/board/scene/hints/PointerHelperController.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/mainscreen/BoardSceneServices.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {

// Two overloads, for plain nodes and for components; both skip an unset reference.
void SetActive(const Platform::NodeRef& node, bool active) {
    if (Platform::Node* target = node.Get()) target->SetActive(active);
}

template <class T>
void SetActive(const Platform::ComponentRef<T>& component, bool active) {
    if (T* target = component.Get()) target->GetNode().SetActive(active);
}

}  // namespace

void QuestsController::VisitFields(Platform::FieldVisitor& fields) {
    fields("backObjects", backObjects)("questController", questController);
    fields("nextButton", nextButton)("prevButton", prevButton);
    fields("openQuestsButton", openQuestsButton);
    fields("completedQuestController", completedQuestController);
    fields("fullCompletedState", fullCompletedState);
}

void QuestsController::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    questsManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    checkService_ = resolver.ResolveOptional<Economy::FeatsMilestoneCheckerService>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    // Needed after injection for the scene lookup in Init, so the resolver must outlive this
    // component.
    resolver_ = &resolver;
}

Platform::Task<> QuestsController::Init() {
    // Matters when Init runs again without screen disposables: the local set is then the one in
    // use, and its old handlers would fire twice.
    ownSubscriptions_.Clear();
    InitQuests();
    // The game scene's hand is looked up at the first show: the view may be made before it.
    if (!pointerHelperController_ && resolver_ != nullptr) {
        pointerHelperController_ = ResolveFromScenes<Board::PointerHelperController>(*resolver_);
    }
    // Repeated at each show, while the lookup above is skipped once it has succeeded.
    if (pointerHelperController_) pointerHelperController_->SetQuestController(&GetNode());
    Platform::CompositeDisposable& disp =
        screenDisposables_ ? screenDisposables_->Disp() : ownSubscriptions_;
    if (ZazeZode::UI::UIButton* button = nextButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { ShowNextQuest(); }));
    }
    if (ZazeZode::UI::UIButton* button = prevButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { ShowPrevQuest(); }));
    }
    if (checkService_) {
        disp.Add(checkService_->OnFeatProgress().Subscribe(
            [this](const Economy::FeatMilestoneSaveData& feat) { UpdateProgress(feat); }));
    }
    if (questsManager_) {
        disp.Add(questsManager_->OnTakeReward().Subscribe([this] { ResetQuests(); }));
        disp.Add(questsManager_->OnTierChanged().Subscribe([this] { ResetQuests(); }));
    }
    if (ZazeZode::UI::UIButton* button = openQuestsButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { OpenQuestsScreen(); }));
    }
    // The quests are worded again in a newly chosen language.
    disp.Add(ZazeZode::Modules::Localization::LocalizationUtils::OnLocalizationEvent().Subscribe(
        [this] { InitQuests(); }));
    co_return;
}

void QuestsController::InitQuests() {
    // Two passes put quests ready to claim ahead of those in progress and keep the manager's order
    // within each group. With A in progress, B completed and C in progress the list is B, A, C. A
    // quest both completed and received falls out of both passes.
    questsInProgress_.clear();
    if (questsManager_) {
        // What the quests screen shows locked is not offered here either.
        for (const auto& feat : questsManager_->Feats()) {
            if (feat.Completed && !feat.IsReceived && !questsManager_->IsLocked(feat)) {
                questsInProgress_.push_back(feat);
            }
        }
        for (const auto& feat : questsManager_->Feats()) {
            if (!feat.Completed && !questsManager_->IsLocked(feat))
                questsInProgress_.push_back(feat);
        }
    }
    const int count = static_cast<int>(questsInProgress_.size());
    // Claiming a reward shortens the list, so an index past its end goes back to the first quest.
    if (currentIndex_ >= count) currentIndex_ = 0;
    // The cards stacked behind stand for every quest still to claim, locked ones too.
    int waiting = 0;
    if (questsManager_) {
        for (const auto& feat : questsManager_->Feats()) waiting += feat.IsReceived ? 0 : 1;
    }
    for (std::size_t i = 0; i < backObjects.size(); ++i) {
        // The larger number wins, less one for the card in front: 2 quests on offer and 5
        // unclaimed switch on back cards 0 to 3, as far as there are that many.
        SetActive(backObjects[i], static_cast<int>(i) < std::max(count, waiting) - 1);
    }
    const bool taken = questsManager_ && questsManager_->IsTakenTierReward();
    CompletedQuestController* card = completedQuestController.Get();
    // No quest and the tier reward not taken shows the completed card; any quest hides it. No
    // quest with the reward taken changes nothing on that card.
    if (count == 0 && !taken) {
        if (card != nullptr) card->Show();
    } else if (count > 0) {
        if (card != nullptr) card->Hide();
        if (ShowedQuestController* quest = questController.Get()) {
            quest->Init(questsInProgress_[static_cast<std::size_t>(currentIndex_)], true);
        }
    }
    SetActive(questController, count > 0);
    SetActive(fullCompletedState, taken && questsManager_ && questsManager_->IsLastTier());
    // Paging needs a second quest and a tier number other than 1; in tier 1 the buttons stay off
    // however many quests there are.
    const bool paging = count > 1 && questsManager_ && questsManager_->NumberTier() != 1;
    SetActive(nextButton, paging);
    SetActive(prevButton, paging);
}

void QuestsController::ShowNextQuest() {
    const int count = static_cast<int>(questsInProgress_.size());
    if (count == 0) return;
    // Uses the list from the last rebuild; InitQuests then rebuilds it and corrects the index if
    // the new list is shorter.
    currentIndex_ = (currentIndex_ + 1) % count;
    InitQuests();
}

void QuestsController::ShowPrevQuest() {
    const int count = static_cast<int>(questsInProgress_.size());
    if (count == 0) return;
    // From the first quest this goes to the last: with 5 quests, index 0 becomes 4.
    currentIndex_ = currentIndex_ - 1 < 0 ? count - 1 : currentIndex_ - 1;
    InitQuests();
}

void QuestsController::ResetQuests() {
    currentIndex_ = 0;
    InitQuests();
}

void QuestsController::UpdateProgress(const Economy::FeatMilestoneSaveData& feat) {
    // A quest still running, or already received, just refreshes the shown card and keeps the
    // player's page. One that has become claimable moves to the front group, so the list is
    // rebuilt and shown from its start.
    if (!feat.Completed || feat.IsReceived) {
        if (ShowedQuestController* quest = questController.Get()) quest->UpdateView(false);
        return;
    }
    ResetQuests();
}

void QuestsController::OpenQuestsScreen() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::Feats, true));
}

}  // namespace Tarnwell::Game::UI::Main
