#pragma once

#include <string>

namespace Platform {

// What a rewarded ad says it paid; the game grants its own rewards.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace Platform
