/*
 * Runs a button that shows a rewarded ad and reports success to its listeners. Initialize switches
 * it off and starts Arm, which switches it on after a delay; SetLimit sets how many ads are left.
 * OnClickButton goes ahead only when the button is armed, no ad is showing and the count is above
 * 0. The count is not lowered here after an ad, so the owner has to call SetLimit again.
 */
#include "game/battle/screens/equipments/neighbours/LimitedAdsButton.h"

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {
const std::string kTag = Platform::LogTag("LimitedAdsButton");
}  // namespace

void LimitedAdsButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("mainText", mainText)("limitText", limitText);
}

void LimitedAdsButton::Inject(Platform::IObjectResolver& resolver) {
    ads_ = resolver.ResolveOptional<ZazeZode::Core::IAdsManager>();
}

void LimitedAdsButton::Start() {
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    clicks_ = pressed->OnClick().Subscribe([this, weak] {
        if (weak.lock()) Platform::Forget(OnClickButton());
    });
}

void LimitedAdsButton::Initialize(std::string source, std::optional<std::string> text,
                                  float delay) {
    source_ = std::move(source);
    if (text && !text->empty()) {
        if (Platform::TextLabel* label = mainText.Get()) label->SetText(std::move(*text));
    }
    // Stops the delay of an earlier Initialize, so that it cannot arm the button ahead of the new
    // delay.
    Deactivate();
    // A cancelled source stays cancelled, so each arming needs a new one.
    arming_ = Platform::CancellationTokenSource();
    Platform::Forget(Arm(delay, arming_.Token()));
}

Platform::Task<> LimitedAdsButton::Arm(float delay, Platform::CancellationToken token) {
    // Keeps the component alive through the delay, as initialized_ is written after it.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    co_await Platform::Delay(delay, Platform::TimeKind::Scaled, token);
    // A delay that was cancelled must not arm the button.
    if (!token.IsCancellationRequested()) initialized_ = true;
}

void LimitedAdsButton::Deactivate() {
    arming_.Cancel();
    initialized_ = false;
}

void LimitedAdsButton::SetLimit(std::int32_t count, std::int32_t limit) {
    // The ads left, not the ads used: 3 of 5 shows "3/5", and 0 blocks presses. It is 0 until the
    // first SetLimit, so an armed button still shows no ad before that.
    count_ = count;
    limit_ = limit;
    if (Platform::TextLabel* label = limitText.Get()) {
        label->SetText(std::to_string(count) + "/" + std::to_string(limit));
    }
}

Platform::Task<> LimitedAdsButton::OnClickButton() {
    // One ad at a time: a second press while one shows would count twice.
    if (!initialized_ || showing_) co_return;
    if (count_ <= 0) {
        Platform::Log::Warning(kTag + "Max limit");
        co_return;
    }
    if (!ads_) co_return;
    std::shared_ptr<Platform::Component> self = shared_from_this();
    // Set before the wait, so that a press arriving while the ad runs is turned away above.
    showing_ = true;
    ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult> result =
        co_await ads_->ShowRewardedAd(source_);
    showing_ = false;
    // The call must have worked and the ad must also have ended in Success; otherwise listeners
    // hear nothing.
    if (result.Success() && result.Result() == ZazeZode::Core::AdsResult::Success) {
        onSuccess_.OnNext();
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
