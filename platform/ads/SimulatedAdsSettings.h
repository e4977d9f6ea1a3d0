#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// How the simulated ad network behaves; a test or the debug tools set the branch they need.
struct SimulatedAdsSettings {
    // Seconds until the network reports that it is initialised; never when Initializes is off.
    double InitDelay = 0.5;
    bool Initializes = true;
    // Seconds a load takes before it answers.
    double LoadDelay = 1.0;
    // The chance that a load finds an ad (0 to 1); a miss answers NoFill.
    double FillRate = 1.0;
    // Every load of the kind fails with a network error.
    bool FailRewardedLoads = false;
    bool FailInterstitialLoads = false;
    // Every show fails as it is put on screen.
    bool FailDisplays = false;
    // Seconds an ad runs before it pays: a rewarded ad its reward, either kind its revenue.
    double AdDuration = 5.0;
    // The ad closes itself once it has paid (headless runs); otherwise it waits for the close
    // button, as a player would press it.
    bool CloseWhenFinished = true;
    double RewardedRevenue = 0.012;
    double InterstitialRevenue = 0.006;
    std::string NetworkName = "Simulated";
    // Draws for the fill rate.
    std::uint32_t Seed = 1;
};

}  // namespace Platform
