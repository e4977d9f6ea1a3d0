/*
 * Presents a battle's result and lets one button press carry it back to the battle manager. Show
 * picks the layout, text, sound and skeleton from Result, then starts Animation without waiting
 * for it. Animation plays an entrance and then an idle loop, checking after each wait that the
 * skeleton still exists. Close and NextBattle both drop the subscriptions and book the result
 * before asking the manager for what comes next.
 */
#include "game/battle/views/EndBattleScreen.h"

#include "game/battle/model/BattleManager.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonData.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Battle {

using Managers::Battle::BattleResult;

void EndBattleScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf<EndBattleScreenParams>::VisitFields(fields);
    fields.Required("winContainer", winContainer).Required("loseContainer", loseContainer);
    fields("winSkeleton", winSkeleton)("loseSkeleton", loseSkeleton);
    fields.Required("closeButton", closeButton).Required("nextButton", nextButton);
    fields("battleButtonText", battleButtonText);
    fields("nextBattleLocalize", nextBattleLocalize)("repeatBattleLocalize", repeatBattleLocalize);
    fields("winAudioKey", winAudioKey)("loseAudioKey", loseAudioKey);
}

void EndBattleScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf<EndBattleScreenParams>::Inject(resolver);
    // The battle manager is required, since both buttons call it unchecked; audio is optional and
    // is tested before use.
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
}

BattleResult EndBattleScreen::Result() const {
    // Without a record the battle was left.
    return Params() ? Params()->Result : BattleResult::Leave;
}

Platform::Task<> EndBattleScreen::Show(bool fast) {
    // Leave is not a win, so a battle that was left gets the losing layout, text, sound and
    // skeleton.
    const bool win = Result() == BattleResult::Win;
    if (Platform::Node* node = winContainer.Get()) node->SetActive(win);
    if (Platform::Node* node = loseContainer.Get()) node->SetActive(!win);
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EndBattleScreen::Close);
    }
    if (ZazeZode::UI::UIButton* button = nextButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EndBattleScreen::NextBattle);
    }
    if (Platform::TextLabel* label = battleButtonText.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            win ? nextBattleLocalize : repeatBattleLocalize));
    }
    // Started here but awaited last, so the sound and the skeleton do not wait for the screen to
    // finish appearing.
    Platform::Task<> show = BaseScreenOf<EndBattleScreenParams>::Show(fast);
    if (audioSystem_) audioSystem_->Play(win ? winAudioKey : loseAudioKey, 1.0f, 1.0f);
    Platform::Forget(Animation(win));
    co_await show;
}

Platform::Task<> EndBattleScreen::Animation(bool isWin) {
    Platform::SkeletonGraphic* skeleton = isWin ? winSkeleton.Get() : loseSkeleton.Get();
    if (skeleton == nullptr) co_return;
    // The coroutine is not tied to the skeleton's lifetime and keeps a raw pointer to it, so this
    // weak reference has to be tested before the pointer is used after a wait. The condition below
    // tests it first for the same reason.
    std::weak_ptr<Platform::Component> alive = skeleton->weak_from_this();
    // The template's skeleton loads when its view starts.
    Platform::Task<bool> loaded =
        Platform::WaitUntil([skeleton, alive] { return alive.expired() || skeleton->IsValid(); });
    co_await loaded;
    // The wait also ends when the skeleton is destroyed, so its end alone does not mean the data
    // is loaded.
    if (alive.expired()) co_return;
    // A skeleton without an entrance goes straight to its idle loop.
    if (skeleton->Data()->FindAnimation("spawn") != nullptr) {
        Platform::TrackEntryPtr entry = skeleton->SetAnimation(0, "spawn", false);
        // A missing, finished or disposed entry ends the wait, so an entrance that is cut short
        // cannot hold the idle loop back forever.
        Platform::Task<bool> done = Platform::WaitUntil([entry, alive] {
            return alive.expired() || !entry || entry->IsComplete() || entry->IsDisposed();
        });
        co_await done;
        if (alive.expired()) co_return;
    }
    // Looping on track 0 replaces the finished entrance; without an idle animation the track is
    // left as it is.
    if (skeleton->Data()->FindAnimation("idle") != nullptr) skeleton->SetAnimation(0, "idle", true);
}

void EndBattleScreen::Close() {
    // No second press counts.
    Disp().Clear();
    const BattleResult result = Result();
    // Booking is started before the main scene is requested, and neither call is awaited.
    Platform::Forget(battleManager_->EndBattle(result));
    Platform::Forget(
        battleManager_->ShowMainScene(ZazeZode::Game::ScreenKeys::MainOrder::Equipments, nullptr));
}

void EndBattleScreen::NextBattle() {
    // Read before the screen starts closing, so the booked result does not depend on the params
    // still being there afterwards.
    const BattleResult result = Result();
    Platform::Forget(CloseCurrentScreen(false));
    Disp().Clear();
    // The result must be booked before the next battle starts, because the level count moves on
    // only when this screen is left.
    Platform::Forget(battleManager_->EndBattle(result));
    Platform::Forget(battleManager_->StartBattle());
}

}  // namespace Tarnwell::Game::Battle
