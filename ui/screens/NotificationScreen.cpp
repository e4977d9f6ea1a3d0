#include "ui/screens/NotificationScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace ZazeZode::UI {

void NotificationScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf<NotificationScreenParams>::VisitFields(fields);
    fields("title", title)("description", description);
    fields("container", container)("mainContainer", mainContainer);
    fields("duration", duration)("animationDuration", animationDuration);
}

Platform::Task<> NotificationScreen::Show(bool /*fast*/) {
    if (!Params()) co_return;
    queueNotifications_.push_back(Params());
    if (queueNotifications_.size() == 1) {
        CanvasGroup().SetAlpha(1.0F);
        KillSequence();
        SetInfo();
        StartShowAnimation();
        SetIsShowed(true);
    }
}

Platform::Task<> NotificationScreen::Hide(bool /*fast*/) {
    CanvasGroup().SetAlpha(0.0F);
    KillSequence();
    startPending_ = false;
    SetIsShowed(false);
    queueNotifications_.clear();
    co_return;
}

void NotificationScreen::SetInfo() {
    if (queueNotifications_.empty()) return;
    const NotificationScreenParams& record = *queueNotifications_.front();
    if (Platform::TextLabel* label = title.Get()) label->SetText(record.Title);
    if (Platform::TextLabel* label = description.Get()) label->SetText(record.Description);
    if (Platform::RectTransform* panel = mainContainer.Get()) {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    }
}

void NotificationScreen::StartShowAnimation() {
    if (Platform::RectTransform* panel = mainContainer.Get()) {
        panel->SetAnchoredPosition({0.0F, 0.0F});
    }
    startPending_ = true;
}

void NotificationScreen::LateUpdate(const Platform::FrameTime& /*time*/) {
    if (!startPending_) return;
    startPending_ = false;
    Platform::RectTransform* panel = mainContainer.Get();
    Platform::TweenManager* tweens = Tweens();
    if (panel == nullptr || tweens == nullptr) {
        EndShowNotification();
        return;
    }
    const float height = panel->Size().y;
    const float offset = container ? container->AnchoredPosition().y : 0.0F;
    std::shared_ptr<Platform::Tween> in =
        tweens->AnchorPosYTo(*panel, -(height + offset), animationDuration);
    in->SetEase(Platform::Ease::Linear);
    std::shared_ptr<Platform::Tween> out = tweens->AnchorPosYTo(*panel, 0.0F, animationDuration);
    out->SetEase(Platform::Ease::Linear);
    std::shared_ptr<Platform::Sequence> sequence = tweens->CreateSequence();
    std::weak_ptr<Platform::Sequence> weakSequence = sequence;
    std::weak_ptr<BaseScreen> weak = SharedScreen();
    sequence->Append(in).AppendInterval(duration).Append(out).AppendCallback([weak, weakSequence] {
        std::shared_ptr<BaseScreen> screen = weak.lock();
        if (!screen) return;
        auto& self = static_cast<NotificationScreen&>(*screen);
        // A killed sequence's end never runs; this guards a sequence replaced meanwhile.
        if (self.animationSequence_ != weakSequence.lock()) return;
        self.animationSequence_.reset();
        self.EndShowNotification();
    });
    animationSequence_ = sequence;
}

void NotificationScreen::EndShowNotification() {
    if (!queueNotifications_.empty()) queueNotifications_.pop_front();
    if (!queueNotifications_.empty()) {
        SetInfo();
        StartShowAnimation();
        return;
    }
    Platform::Forget(CloseCurrentScreen(false));
}

void NotificationScreen::KillSequence() {
    if (animationSequence_) {
        std::shared_ptr<Platform::Sequence> sequence = std::move(animationSequence_);
        sequence->Kill(false);
    }
}

void NotificationScreen::OnDisable() {
    startPending_ = false;
}

}  // namespace ZazeZode::UI
