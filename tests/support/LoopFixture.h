#pragma once
// A main loop made current for the test's thread, driven frame by frame with a fake clock.

#include <gtest/gtest.h>

#include "platform/async/MainLoop.h"

namespace TestSupport {

class LoopTest : public ::testing::Test {
protected:
    static constexpr double frameSeconds = 0.25;  // exact in binary, so sums stay exact

    void Frame(double seconds = frameSeconds) { loop_.RunFrame(seconds); }
    void Frames(int count, double seconds = frameSeconds) {
        for (int i = 0; i < count; ++i) loop_.RunFrame(seconds);
    }
    // Runs frames until done() holds, waiting briefly for worker threads between them.
    bool RunUntil(const std::function<bool()>& done) {
        return loop_.RunUntil(done, frameSeconds, 5000);
    }

    Platform::MainLoop loop_{2};
    Platform::MainLoop::Scope scope_{loop_};
};

}  // namespace TestSupport
