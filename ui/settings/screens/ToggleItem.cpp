#include "ui/settings/screens/ToggleItem.h"

#include "platform/di/IObjectResolver.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace ZazeZode::Modules::Settings {

void ToggleItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("param", param)("toggle", toggle)("toggleTransform", toggleTransform);
    fields("bgImange", bgImange)("toggleImage", toggleImage);
}

void ToggleItem::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void ToggleItem::Init(std::function<bool()> isActiveFunc) {
    isActiveFunc_ = std::move(isActiveFunc);
    UpdateViewState(false);
}

Platform::Observable<bool> ToggleItem::OnChange() const {
    if (Platform::Toggle* control = toggle.Get()) return control->OnValueChanged();
    return {};
}

void ToggleItem::UpdateViewState(bool animate) {
    const bool on = isActiveFunc_ && isActiveFunc_();
    if (Platform::Toggle* control = toggle.Get()) control->SetIsOn(on);
    if (sequence_) sequence_->Complete();
    sequence_.reset();

    const Platform::ColorF background =
        on ? param.ActiveToggleBgColor : param.InactiveToggleBgColor;
    const Platform::ColorF knobColor =
        on ? param.ActiveToggleImageColor : param.InactiveToggleImageColor;
    const Platform::Vector2 side =
        on ? Platform::Vector2{1.0F, 0.5F} : Platform::Vector2{0.0F, 0.5F};
    const Platform::Vector2 position =
        on ? param.OnStateAnchorPosition : param.OffStateAnchorPosition;
    Platform::Graphic* track = bgImange.Get();
    Platform::Graphic* knobImage = toggleImage.Get();
    Platform::RectTransform* knob = toggleTransform.Get();

    if (!animate || !tweens_) {
        if (track != nullptr) track->SetColor(background);
        if (knobImage != nullptr) knobImage->SetColor(knobColor);
        if (knob != nullptr) {
            knob->SetPivot(side);
            knob->SetAnchorMin(side);
            knob->SetAnchorMax(side);
            knob->SetAnchoredPosition(position);
        }
        return;
    }

    sequence_ = tweens_->CreateSequence();
    bool first = true;
    // The first tween starts the timeline; the rest run beside it.
    const auto add = [&](std::shared_ptr<Platform::Tween> tween) {
        if (first) {
            sequence_->Append(std::move(tween));
            first = false;
        } else {
            sequence_->Join(std::move(tween));
        }
    };
    const auto color = [&](Platform::Graphic& graphic, Platform::ColorF end) {
        add(tweens_->To<Platform::ColorF>(
            Platform::TweenTarget::Of(graphic), [&graphic] { return graphic.GetColor(); },
            [&graphic](Platform::ColorF value) { graphic.SetColor(value); }, end, ColorDuration));
    };
    const auto vector = [&](Platform::Vector2 (Platform::RectTransform::*get)() const,
                            void (Platform::RectTransform::*set)(Platform::Vector2),
                            Platform::Vector2 end) {
        add(tweens_->To<Platform::Vector2>(
            Platform::TweenTarget::Of(*knob), [knob, get] { return (knob->*get)(); },
            [knob, set](Platform::Vector2 value) { (knob->*set)(value); }, end, ColorDuration));
    };
    if (track != nullptr) color(*track, background);
    if (knobImage != nullptr) color(*knobImage, knobColor);
    if (knob != nullptr) {
        vector(&Platform::RectTransform::Pivot, &Platform::RectTransform::SetPivot, side);
        vector(&Platform::RectTransform::AnchorMin, &Platform::RectTransform::SetAnchorMin, side);
        vector(&Platform::RectTransform::AnchorMax, &Platform::RectTransform::SetAnchorMax, side);
        std::shared_ptr<Platform::Tween> move =
            tweens_->AnchorPosTo(*knob, position, ColorDuration);
        move->SetEase(Platform::Ease::Linear);
        add(std::move(move));
        add(tweens_->ScaleXTo(*knob, knob->LocalScale().x * StretchScale, StretchDuration));
        sequence_->Append(tweens_->ScaleXTo(*knob, 1.0F, ShrinkDuration));
    }
    sequence_->SetTimeKind(Platform::TimeKind::Unscaled);
}

}  // namespace ZazeZode::Modules::Settings
