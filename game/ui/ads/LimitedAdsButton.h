#pragma once

#include "game/ui/ads/AdsButton.h"

namespace Tarnwell::Game::UI {

// An ads button with a daily allowance, shown as "left/limit"; once nothing is left it shows
// no ad (a ticket is still taken). With hideAtLimit the button is hidden while nothing is
// left, for hosts whose grant itself refuses at the limit, so a ticket is never spent for
// nothing.
class LimitedAdsButton final : public AdsButton {
    BUNKER_TYPE("Tarnwell.Game.UI", LimitedAdsButton, "Tarnwell")

public:
    static constexpr const char* MaxLimitMessage = "Max limit";

    Platform::ComponentRef<Platform::TextLabel> limitText;
    bool hideAtLimit = false;

    void VisitFields(Platform::FieldVisitor& fields) override;

    // Callers pass the ads still allowed today and the daily limit, again on each change.
    void SetLimit(int adsCount, int adsLimit);

    int AdsCount() const { return adsCount_; }
    int AdsLimit() const { return adsLimit_; }

protected:
    Platform::Task<> OnClickButton() override;
    Platform::Task<Result> ShowAds() override;

private:
    int adsCount_ = 0;
    int adsLimit_ = 0;
};

}  // namespace Tarnwell::Game::UI
