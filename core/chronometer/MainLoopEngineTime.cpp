#include "core/chronometer/MainLoopEngineTime.h"

#include "platform/async/MainLoop.h"

namespace ZazeZode::Core {

float MainLoopEngineTime::DeltaTime() const {
    const Platform::MainLoop* loop = Platform::MainLoop::TryCurrent();
    return loop ? static_cast<float>(loop->DeltaTime()) : 0.0f;
}

float MainLoopEngineTime::UnscaledDeltaTime() const {
    const Platform::MainLoop* loop = Platform::MainLoop::TryCurrent();
    return loop ? static_cast<float>(loop->UnscaledDeltaTime()) : 0.0f;
}

}  // namespace ZazeZode::Core
