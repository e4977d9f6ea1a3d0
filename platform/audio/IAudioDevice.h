#pragma once

namespace Platform {

// Where the mixer's output goes: a sound card, or a simulated clock in headless runs.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // False (logged) when the output cannot start; the mixer then plays into nothing.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Platform
