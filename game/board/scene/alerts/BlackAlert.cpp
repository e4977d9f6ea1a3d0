/*
 * Turns each BlackAlertInfo from the message bus into a run of Show, a coroutine that loads the
 * icon, sets the text and then starts a tween sequence on the panel's alpha. The sequence is kept
 * in a member so that the next alert or the component's destruction can kill it. The bus, the
 * tween manager and the three widgets may each be absent, and the steps that need them are then
 * skipped.
 */
#include "game/board/scene/alerts/BlackAlert.h"

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/reactive/MessageBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void BlackAlert::VisitFields(Platform::FieldVisitor& fields) {
    fields("notFeedAlert", notFeedAlert)("alertText", alertText)("icon", icon);
    fields("fadeDuration", fadeDuration)("showDuration", showDuration);
}

void BlackAlert::Inject(Platform::IObjectResolver& resolver) {
    bus_ = resolver.ResolveOptional<Platform::MessageBus>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void BlackAlert::Start() {
    if (!bus_) return;
    alerts_ = bus_->Receive<BlackAlertInfo>().Subscribe([this](const BlackAlertInfo& info) {
        // Show takes the text and the icon reference by value, so its coroutine owns copies and
        // can outlast the message it was started from.
        Platform::Forget(Show(info.Text, info.AssetReference));
    });
}

void BlackAlert::OnDestroy() {
    alerts_.Dispose();
    // The running sequence works on the panel, so it is stopped when the component goes.
    if (sequence_) sequence_->Kill();
}

const std::string& BlackAlert::ShownText() const {
    // The function returns a reference, so without a label it needs a string that outlives the
    // call.
    static const std::string none;
    const Platform::TextLabel* text = alertText.Get();
    return text != nullptr ? text->Text() : none;
}

Platform::Task<> BlackAlert::Show(std::string text,
                                  std::optional<Platform::AssetReference> assetReference) {
    // The component can be destroyed while the icon loads. The weak pointer lives in the coroutine
    // and can be asked after that without touching the component; it is tested first, so
    // IsDestroyed is not called on a freed object.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        image->GetNode().SetActive(assetReference.has_value());
        co_await image->Init(std::move(assetReference));
        if (self.expired() || IsDestroyed()) co_return;
    }
    if (Platform::TextLabel* label = alertText.Get()) label->SetText(std::move(text));
    if (sequence_) sequence_->Kill();
    // Cleared before the exit below, so that IsShowing reports false when there is no panel or
    // tween manager to start a new fade. The text has been set even then.
    sequence_.reset();
    Platform::CanvasGroup* panel = notFeedAlert.Get();
    if (panel == nullptr || !tweens_) co_return;
    std::shared_ptr<Platform::Sequence> sequence = tweens_->CreateSequence();
    sequence->Append(tweens_->FadeTo(*panel, 1.0f, fadeDuration));
    // With the defaults 0.2 and 0.8 the panel fades in for 0.2 s, holds for 0.2 + 0.8 = 1.0 s and
    // fades out over another 1.0 s, 2.2 s in all.
    sequence->AppendInterval(fadeDuration + showDuration);
    sequence->Append(tweens_->FadeTo(*panel, 0.0f, fadeDuration + showDuration));
    sequence_ = sequence;
}

}  // namespace Tarnwell::Game::Board
