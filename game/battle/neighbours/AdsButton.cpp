/*
 * Shows a rewarded ad on a click and signals success only when the ad manager reports it.
 * Initialize has to come first: it sets the ad source and arms the button, at once or after a
 * delay. Both coroutines hold the button weakly and lock it again after their wait, so it may be
 * destroyed meanwhile.
 */
#include "game/battle/neighbours/AdsButton.h"

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace ZazeZode::Game {

void AdsButton::VisitFields(Platform::FieldVisitor& fields) {
    UI::UIButton::VisitFields(fields);
    fields("mainText", mainText);
}

void AdsButton::Inject(Platform::IObjectResolver& resolver) {
    UI::UIButton::Inject(resolver);
    // May be empty; a click then does only what the base class does.
    ads_ = resolver.ResolveOptional<Core::IAdsManager>();
}

void AdsButton::Initialize(std::string source, std::string text, float delay) {
    source_ = std::move(source);
    if (!text.empty()) {
        if (Platform::TextLabel* label = mainText.Get()) label->SetText(std::move(text));
    }
    initialized_ = false;
    // Outdates earlier delayed activations: one started as generation 1 wakes, finds 2 and leaves
    // the flag alone.
    const int generation = ++generation_;
    if (delay <= 0.0f) {
        initialized_ = true;
        return;
    }
    Platform::Forget(Activate(weak_from_this(), generation, delay));
}

void AdsButton::Deactivate() {
    // Without this step a pending Activate would arm the button again.
    ++generation_;
    initialized_ = false;
}

Platform::Task<> AdsButton::Activate(std::weak_ptr<Platform::Component> self, int generation,
                                     float delay) {
    Platform::Task<bool> wait = Platform::Delay(delay, Platform::TimeKind::Unscaled);
    co_await wait;
    std::shared_ptr<Platform::Component> alive = self.lock();
    auto* button = static_cast<AdsButton*>(alive.get());
    if (button != nullptr && button->generation_ == generation) button->initialized_ = true;
}

void AdsButton::OnClickCallback() {
    UI::UIButton::OnClickCallback();
    if (!Interactable() || !initialized_ || showing_ || !ads_) return;
    Platform::Forget(ShowAd(weak_from_this(), ads_, source_));
}

Platform::Task<> AdsButton::ShowAd(std::weak_ptr<Platform::Component> self,
                                   std::shared_ptr<Core::IAdsManager> ads, std::string source) {
    // The lock ends with this statement, so the coroutine does not keep the button alive during
    // the ad.
    if (auto alive = self.lock()) static_cast<AdsButton*>(alive.get())->showing_ = true;
    auto shown = ads->ShowRewardedAd(std::move(source));
    const Common::Utils::AsyncResult<Core::AdsResult> result = co_await shown;
    std::shared_ptr<Platform::Component> alive = self.lock();
    if (!alive) co_return;
    auto* button = static_cast<AdsButton*>(alive.get());
    // Cleared whatever the outcome, so a failed ad can be tried again.
    button->showing_ = false;
    if (result.Success() && result.Result() == Core::AdsResult::Success) {
        button->onSuccess_.OnNext();
    }
}

}  // namespace ZazeZode::Game
