/*
 * Plays a pop-up when the total battle score changes: it grows in, counts the power to its new
 * value while the difference runs down to zero, then shrinks away. Init subscribes, and each
 * change starts Show unless one is playing already. Between showings the alert is hidden by a
 * scale of zero, not by switching its node off.
 */
#include "game/battle/screens/equipments/ChangeBattlePowerAlert.h"

#include <cmath>
#include <cstdint>

#include "common/format/AmountUtils.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI::Equipments {

using Managers::Battle::TotalScoreChangeInfo;

void ChangeBattlePowerAlert::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("changeBg", changeBg)
        .Required("newPower", newPower)
        .Required("changePower", changePower);
    fields("upTextColor", upTextColor)("downTextColor", downTextColor)("upIcon", upIcon)("downIcon",
                                                                                         downIcon);
}

void ChangeBattlePowerAlert::Inject(Platform::IObjectResolver& resolver) {
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

std::string ChangeBattlePowerAlert::ToPrettyIntValue(float value) {
    // Below 1000 the fraction is cut, not rounded: 999.9 gives "999", while 1000 goes to the
    // shared formatter.
    if (value >= 1000.0f) return ZazeZode::Common::AmountUtils::ToPrettyString(value);
    return std::to_string(static_cast<std::int32_t>(value));
}

Platform::Task<> ChangeBattlePowerAlert::Init() {
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (!equipments_ || !screenDisposables_) co_return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    screenDisposables_->Disp().Add(
        equipments_->OnChangeTotalScore().Subscribe([this, weak](const TotalScoreChangeInfo& info) {
            if (weak.lock()) Platform::Forget(Show(info));
        }));
}

Platform::Task<> ChangeBattlePowerAlert::Scale(Platform::Transform& transform, float scale,
                                               double seconds) {
    // Uses the tween manager unchecked; Show has made sure of it before calling.
    std::shared_ptr<Platform::Tween> tween = tweens_->ScaleTo(transform, scale, seconds);
    co_await tween->AwaitEnd();
}

std::shared_ptr<Platform::Tween> ChangeBattlePowerAlert::CountTween(
    float from, float to, Platform::ComponentRef<Platform::TextLabel> text) {
    // Shared by the getter and the setter, which live on in the tween after this method has
    // returned.
    auto value = std::make_shared<float>(from);
    return tweens_->To<float>(
        Platform::TweenTarget::Of(*this), [value] { return *value; },
        [value, text](float next) {
            *value = next;
            // The label is looked up at each step, so the count goes on harmlessly if it is gone.
            if (Platform::TextLabel* label = text.Get()) label->SetText(ToPrettyIntValue(next));
        },
        to, 1.0);
}

Platform::Task<> ChangeBattlePowerAlert::Count(float from, float to,
                                               Platform::ComponentRef<Platform::TextLabel> text) {
    std::shared_ptr<Platform::Tween> tween = CountTween(from, to, std::move(text));
    co_await tween->AwaitEnd();
}

// Takes the info by value, as the reference given to the subscriber need not last beyond the first
// wait.
Platform::Task<> ChangeBattlePowerAlert::Show(TotalScoreChangeInfo info) {
    // A change that arrives during a showing is dropped, not queued.
    if (isShow_ || !tweens_) co_return;
    isShow_ = true;
    // Kept alive while it plays: the screen may be hidden meanwhile.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    Platform::Transform& transform = GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    const float delta = info.NewValue - info.OldValue;
    // From 1200 to 950 the delta is -250: the down colour and icon are used, and the labels count
    // 1200 to 950 and 250 to 0. A delta of zero counts as up.
    const bool up = delta >= 0.0f;
    if (Platform::TextLabel* label = changePower.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(std::fabs(delta)));
    }
    if (Platform::CanvasImage* bg = changeBg.Get()) {
        bg->GetNode().SetActive(true);
        bg->SetColor(up ? upTextColor : downTextColor);
    }
    if (upIcon) upIcon->SetActive(up);
    if (downIcon) downIcon->SetActive(!up);

    co_await Scale(transform, 1.1f, 0.4);
    // Settles back from a slight overshoot to give the entrance a bounce.
    co_await Scale(transform, 1.0f, 0.1);
    // Started without waiting so that both labels count together. The two tweens have the same
    // length, so awaiting the second covers the first.
    Platform::Forget(Count(info.OldValue, info.NewValue, newPower));
    co_await Count(std::fabs(delta), 0.0f, changePower);
    // The difference has reached zero, so its icons and background go and the new power is left to
    // pulse alone.
    if (upIcon) upIcon->SetActive(false);
    if (downIcon) downIcon->SetActive(false);
    if (Platform::CanvasImage* bg = changeBg.Get()) bg->GetNode().SetActive(false);
    if (Platform::TextLabel* label = newPower.Get()) {
        co_await Scale(label->GetTransform(), 1.25f, 0.25);
        co_await Scale(label->GetTransform(), 1.0f, 0.25);
    }
    co_await Platform::Delay(0.5);
    co_await Scale(transform, 1.1f, 0.1);
    co_await Scale(transform, 0.0f, 0.4);
    // Cleared after the last shrink, so the next change can't start on top of the closing
    // animation.
    isShow_ = false;
}

}  // namespace Tarnwell::Game::UI::Equipments
