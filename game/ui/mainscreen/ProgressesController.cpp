/*
 * Shows one activated progress item at a time, with back cards and paging for the others. Init
 * subscribes and then draws through InitEnemies, the one place that sets visibility and fills the
 * card. Paging and activation change the index and come back to it, while progress and destruction
 * go straight to the shown card. The index is shared by all of these and is corrected on each
 * draw.
 */
#include "game/ui/mainscreen/ProgressesController.h"

#include "game/data/keys/ScreenKeys.h"
#include "game/ui/progressitems/ProgressItemsScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

namespace {

// Takes null, so callers can pass an unset node straight through.
void SetActive(Platform::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

}  // namespace

void ProgressesController::VisitFields(Platform::FieldVisitor& fields) {
    fields("content", content)("progressController", progressController)("items", items);
    fields("nextButton", nextButton)("prevButton", prevButton);
    fields("showInfoButton", showInfoButton);
}

void ProgressesController::Inject(Platform::IObjectResolver& resolver) {
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    progressItemsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressItemsConfig>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

int ProgressesController::Count() const {
    return progressItemsManager_
               ? static_cast<int>(progressItemsManager_->ActivatedProgressItems().size())
               : 0;
}

Platform::Task<> ProgressesController::Init() {
    ownSubscriptions_.Clear();
    // Handlers go in the screen's own disposables when there are some, otherwise in the local set.
    // Clearing that set above keeps a repeated Init from doubling them in the second case.
    Platform::CompositeDisposable& disp =
        screenDisposables_ ? screenDisposables_->Disp() : ownSubscriptions_;
    if (progressItemsManager_) {
        disp.Add(progressItemsManager_->OnProgressed().Subscribe(
            [this](const Board::ProgressItemsManager::Record& item) {
                if (ShowedProgressController* shown = progressController.Get())
                    shown->UpdateProgress(item);
            }));
        disp.Add(progressItemsManager_->OnItemActivated().Subscribe([this] { Reset(); }));
        // The event's first part is the record, handled like ordinary progress; the index and the
        // back cards are left alone here.
        disp.Add(progressItemsManager_->OnItemDestroyed().Subscribe(
            [this](const Board::ProgressItemsManager::ItemDestroyedEvent& destroyed) {
                if (ShowedProgressController* shown = progressController.Get())
                    shown->UpdateProgress(destroyed.first);
            }));
    }
    if (ZazeZode::UI::UIButton* button = nextButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { ShowNextEnemy(); }));
    }
    if (ZazeZode::UI::UIButton* button = prevButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { ShowPrevEnemy(); }));
    }
    if (ZazeZode::UI::UIButton* button = showInfoButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { ShowInfoScreen(); }));
    }
    // InitEnemies is synchronous, so the first card has been requested by the time this task ends,
    // though the card's own Init may still be running.
    InitEnemies();
    co_return;
}

void ProgressesController::InitEnemies() {
    const int count = Count();
    // Covers a list that shrank between draws. With nothing activated 0 >= 0 holds too, so the
    // index rests at 0.
    if (currentIndex_ >= count) currentIndex_ = 0;
    SetActive(content.Get(), count > 0);
    // The helper wants a node and the reference yields a button, hence the null test before
    // GetNode.
    SetActive(nextButton.Get() ? &nextButton.Get()->GetNode() : nullptr, count > 1);
    SetActive(prevButton.Get() ? &prevButton.Get()->GetNode() : nullptr, count > 1);
    if (count > 0) {
        if (ShowedProgressController* shown = progressController.Get()) {
            // The card's task is not awaited; paging does not wait for it.
            Platform::Forget(shown->Init(
                progressItemsManager_
                    ->ActivatedProgressItems()[static_cast<std::size_t>(currentIndex_)]));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // One card is in front, so one fewer stands behind: with 3 activated, back cards 0 and 1
        // are on. The index is cast to int because with none activated the limit is -1, which as
        // an unsigned value would turn every card on.
        SetActive(items[i].Get(), static_cast<int>(i) < count - 1);
    }
}

void ProgressesController::ShowNextEnemy() {
    const int count = Count();
    if (count == 0) return;
    // From the last entry this returns to the first: with 4 entries, index 3 becomes 0.
    currentIndex_ = (currentIndex_ + 1) % count;
    InitEnemies();
}

void ProgressesController::ShowPrevEnemy() {
    const int count = Count();
    if (count == 0) return;
    // The test for a negative result comes first because a remainder of -1 would stay negative in
    // C++.
    currentIndex_ = currentIndex_ - 1 < 0 ? count - 1 : currentIndex_ - 1;
    InitEnemies();
}

// A new activation brings the strip back to its first entry instead of keeping the player's page.
void ProgressesController::Reset() {
    currentIndex_ = 0;
    InitEnemies();
}

void ProgressesController::ShowInfoScreen() {
    ShowedProgressController* shown = progressController.Get();
    if (!screenSystem_ || !progressItemsConfig_ || shown == nullptr || !shown->CurrentItem())
        return;
    // The shown record gives just an id; the type the info screen needs comes from the config row.
    // An id without a row opens nothing.
    const ZazeZode::Game::ItemProgressData* row =
        progressItemsConfig_->CachedItems().Find(shown->CurrentItem()->Id);
    if (row == nullptr) return;
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::ProgressItemsInfo, true,
        std::make_shared<const UI::ProgressItemsScreenParams>(row->ItemProgressType)));
}

}  // namespace Tarnwell::Game::UI::Main
