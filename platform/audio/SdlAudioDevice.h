#pragma once
// The sound-card output: an SDL audio device whose callback runs our mixer, in 32-bit float
// stereo at the mixer's rate (SDL converts if the card wants another format).
// Leaves out device choice and hot-plugging. Configured by the mixer's rate and the
// buffer size; SDL_AUDIODRIVER picks the driver.

#include <cstdint>
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/IAudioDevice.h"

namespace Platform {

class SdlAudioDevice final : public IAudioDevice {
public:
    explicit SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, int bufferFrames = 1024);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return device_ != 0; }

    // The callback SDL calls: fills len bytes of float stereo.
    static void Callback(void* mixer, std::uint8_t* stream, int len);

private:
    std::shared_ptr<AudioMixer> mixer_;
    int bufferFrames_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace Platform
