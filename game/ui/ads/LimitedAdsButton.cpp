/*
 * Keeps the numbers given to SetLimit, prints them, and refuses an ad before the base class is
 * asked once the count is used up.
 */
#include "game/ui/ads/LimitedAdsButton.h"

#include <fmt/format.h>

#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void LimitedAdsButton::VisitFields(Platform::FieldVisitor& fields) {
    AdsButton::VisitFields(fields);
    fields("limitText", limitText)("hideAtLimit", hideAtLimit);
}

void LimitedAdsButton::SetLimit(int adsCount, int adsLimit) {
    adsCount_ = adsCount;
    adsLimit_ = adsLimit;
    if (Platform::TextLabel* label = limitText.Get()) {
        label->SetText(fmt::format("{}/{}", adsCount, adsLimit));
    }
    // With hideAtLimit, 0 of 5 hides the node and 2 of 5 brings it back; otherwise its active
    // state is not touched.
    if (hideAtLimit) GetNode().SetActive(adsCount > 0);
}

Platform::Task<> LimitedAdsButton::OnClickButton() {
    Platform::Task<> press = AdsButton::OnClickButton();
    co_await std::move(press);
}

Platform::Task<AdsButton::Result> LimitedAdsButton::ShowAds() {
    if (adsCount_ <= 0) co_return Result(-1, MaxLimitMessage);
    Platform::Task<Result> show = AdsButton::ShowAds();
    co_return co_await std::move(show);
}

}  // namespace Tarnwell::Game::UI
