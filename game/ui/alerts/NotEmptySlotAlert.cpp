/*
 * Listens for the slots manager's signal that no slot is free and answers each one by fading the
 * message in, holding it and fading it out. Init makes the subscription, Show runs the sequence,
 * and Fade does one change of opacity, leaving its tween in tween_ so that the next Show can stop
 * it.
 */
#include "game/ui/alerts/NotEmptySlotAlert.h"

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Alerts {

void NotEmptySlotAlert::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("alert", alert)("openDuration", openDuration);
    fields("showDuration", showDuration)("closeDuration", closeDuration);
}

void NotEmptySlotAlert::Inject(Platform::IObjectResolver& resolver) {
    slotsManager_ = resolver.ResolveOptional<Board::SlotsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void NotEmptySlotAlert::Awake() {
    if (Platform::CanvasGroup* group = alert.Get()) group->SetAlpha(0.0F);
}

Platform::Task<> NotEmptySlotAlert::Init() {
    // Drops the component's own earlier subscription, so a repeated Init does not answer one
    // signal twice.
    ownSubscriptions_.Clear();
    if (!slotsManager_) co_return;
    Platform::Disposable subscription =
        slotsManager_->CantEmptySlots().Subscribe([this] { Platform::Forget(Show()); });
    std::move(subscription)
        .AddTo(screenDisposables_ ? screenDisposables_->Disp() : ownSubscriptions_);
}

Platform::Task<> NotEmptySlotAlert::Show() {
    auto keep = shared_from_this();
    if (tween_) tween_->Kill();
    // With the default durations the three steps take 0.2, 0.8 and 1.0, so 2.0 in all.
    Platform::Task<> opened = Fade(1.0F, openDuration);
    co_await std::move(opened);
    if (IsDestroyed()) co_return;
    co_await Platform::Delay(showDuration);
    if (IsDestroyed()) co_return;
    Platform::Task<> closed = Fade(0.0F, closeDuration);
    co_await std::move(closed);
}

Platform::Task<> NotEmptySlotAlert::Fade(float alpha, float duration) {
    Platform::CanvasGroup* group = alert.Get();
    if (group == nullptr) co_return;
    // Without a tween manager the opacity jumps to its goal, and the message still stays for
    // showDuration.
    if (!tweens_) {
        group->SetAlpha(alpha);
        co_return;
    }
    tween_ = tweens_->FadeTo(*group, alpha, duration);
    // A later fade may replace tween_ during the wait; this copy keeps the awaited tween alive.
    std::shared_ptr<Platform::Tween> running = tween_;
    co_await running->AwaitEnd();
}

}  // namespace Tarnwell::Game::UI::Alerts
