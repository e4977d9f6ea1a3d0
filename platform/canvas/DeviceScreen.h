#pragma once
// The screen the program draws on, as the phone's screen queries answer: its size in pixels,
// its density and the safe area clear of notches and rounded corners. One per program, made
// by whoever chooses the window (and its --safe-area) and handed to the canvas renderer and
// to the components that ask the screen directly.

#include "platform/canvas/ScreenMetrics.h"

namespace Platform {

class DeviceScreen {
public:
    explicit DeviceScreen(ScreenMetrics metrics = {}) : metrics_(metrics) {}

    const ScreenMetrics& Metrics() const { return metrics_; }
    void SetMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }

    Vector2 Size() const { return metrics_.size; }
    // The whole screen unless a safe area was given.
    Rect SafeArea() const { return metrics_.SafeArea(); }

private:
    ScreenMetrics metrics_;
};

}  // namespace Platform
