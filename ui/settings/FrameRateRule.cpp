#include "ui/settings/FrameRateRule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ZazeZode::Modules::Settings {

namespace {

constexpr std::array<int, 14> kStandardRates = {240, 165, 144, 120, 90, 75, 72,
                                                60,  50,  48,  45,  40, 30, 24};

}  // namespace

int FrameRateRule::RoundedRate(const Platform::RefreshRate& rate) {
    return static_cast<int>(std::nearbyint(rate.Value()));  // default rounding: half to even
}

int FrameRateRule::DisplayRate(const Platform::DisplayMode& current,
                               const std::vector<Platform::DisplayMode>& modes) {
    int highest = 0;
    for (const Platform::DisplayMode& mode : modes) {
        highest = std::max(highest, RoundedRate(mode.refreshRate));
    }
    const int rate = std::max(RoundedRate(current.refreshRate), highest);
    return rate <= 0 ? 60 : rate;
}

int FrameRateRule::StandardRate(int displayRate) {
    for (int rate : kStandardRates) {
        if (rate <= displayRate) return rate;
    }
    return 0;
}

int FrameRateRule::Target(int standardRate, bool enhanced) {
    return enhanced ? std::max(60, standardRate) : std::max(30, standardRate / 2);
}

}  // namespace ZazeZode::Modules::Settings
