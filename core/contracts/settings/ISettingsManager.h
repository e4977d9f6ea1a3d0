#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace ZazeZode::Core {

// The player's switches: readers take Value, writers set it, observers subscribe.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;

    virtual Platform::ReactiveProperty<bool>& Music() = 0;
    virtual Platform::ReactiveProperty<bool>& Sound() = 0;
    virtual Platform::ReactiveProperty<bool>& Vibration() = 0;
    virtual Platform::ReactiveProperty<bool>& EnhancedFPS() = 0;
    virtual Platform::ReactiveProperty<bool>& EnhancedQuality() = 0;
};

}  // namespace ZazeZode::Core
