#pragma once

namespace ZazeZode::Core {

// The ads events that callers send themselves, about a rewarded ad the player could not get.
class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    // "ads_rew_no_5_sec_longer"
    virtual void AdsRewNo5SecLonger() = 0;
    // "ads_rew_no_not_wait"
    virtual void AdsRewNoNotWait() = 0;
};

}  // namespace ZazeZode::Core
