/*
 * Plays the level-up show in two stages. Show prepares the empty idle and the hidden level text,
 * waits for the base screen to appear, then plays the sound and starts Animation without waiting
 * for it. Animation reveals the text, plays the start track once and moves on to the looping idle.
 */
#include "game/battle/screens/equipments/EquipmentsLevelUpScreen.h"

#include <string>
#include <utility>

#include "game/battle/screens/equipments/SkeletonReady.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/TrackEntry.h"

namespace Tarnwell::Game::UI::Equipments {

void EquipmentsLevelUpScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("skeleton", skeleton)
        .Required("levelText", levelText)
        .Required("bgCloseButton", bgCloseButton);
    fields("audioKey", audioKey);
}

void EquipmentsLevelUpScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    hero_ = resolver.ResolveOptional<Managers::Battle::HeroManager>();
    audio_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
}

Platform::Task<> EquipmentsLevelUpScreen::Show(bool fast) {
    if (Platform::SkeletonGraphic* view = skeleton.Get()) {
        // The first show comes as the view is made, before its skeleton has loaded.
        Platform::Task<bool> ready = SkeletonReady(*view);
        // If the skeleton does not become ready, the idle is skipped and the screen still opens.
        if (co_await std::move(ready)) view->SetAnimation(0, emptyIdleAnimation, true);
    }
    if (Platform::TextLabel* label = levelText.Get()) {
        // Hidden until Animation starts, so the number does not stand over the empty idle.
        label->GetNode().SetActive(false);
        // The text is one above Level(): a value of 4 shows "5", and without a hero manager it
        // shows "1".
        label->SetText(std::to_string((hero_ ? hero_->Level() : 0) + 1));
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    if (audio_ && audioKey.HasValue()) audio_->Play(audioKey, 1.0f, 1.0f);
    Platform::Forget(Animation());
    // Subscribed only after the base show has finished, so an earlier tap does not reach Close
    // from here.
    if (ZazeZode::UI::UIButton* button = bgCloseButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EquipmentsLevelUpScreen::Close);
    }
}

Platform::Task<> EquipmentsLevelUpScreen::Animation() {
    // Show does not await this task, so it holds the screen itself until the last wait is over.
    std::shared_ptr<ZazeZode::UI::BaseScreen> self = SharedScreen();
    Platform::SkeletonGraphic* view = skeleton.Get();
    Platform::TrackEntryPtr start = view ? view->SetAnimation(0, startAnimation, false) : nullptr;
    if (Platform::TextLabel* label = levelText.Get()) label->GetNode().SetActive(true);
    // Without a track there is nothing to wait for; the level text is already visible by then.
    if (!start) co_return;
    // Made before the await: a lambda inside the awaited expression is destroyed twice by the
    // compiler.
    Platform::Task<bool> started =
        Platform::WaitUntil([start] { return start->IsComplete() || start->IsDisposed(); });
    co_await std::move(started);
    // A disposed track also ends the wait, but it did not play to its end, so the idle must not
    // follow it.
    if (Disposed() || start->IsDisposed()) co_return;
    // Looked up again, since the view may have gone during the wait.
    if (Platform::SkeletonGraphic* again = skeleton.Get())
        again->SetAnimation(0, idleAnimation, true);
}

Platform::Task<> EquipmentsLevelUpScreen::Close() {
    return CloseCurrentScreen(true);
}

}  // namespace Tarnwell::Game::UI::Equipments
