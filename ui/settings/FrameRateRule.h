#pragma once

#include <vector>

#include "platform/engine/IApplication.h"

namespace ZazeZode::Modules::Settings {

// The frame rate the game asks for, from the display's refresh rates and the player's
// enhanced-frame-rate switch.
class FrameRateRule {
public:
    // The rate a mode reports, to the nearest integer (a tie goes to the even one).
    static int RoundedRate(const Platform::RefreshRate& rate);
    // The larger of the current mode's rate and the highest offered one; 60 when neither
    // gives more than 0.
    static int DisplayRate(const Platform::DisplayMode& current,
                           const std::vector<Platform::DisplayMode>& modes);
    // The first common rate not above the display rate; 0 below 24.
    static int StandardRate(int displayRate);
    // On: at least 60; off: at least 30, else half the standard rate.
    static int Target(int standardRate, bool enhanced);
};

}  // namespace ZazeZode::Modules::Settings
