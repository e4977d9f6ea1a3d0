#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <utility>

#include "platform/log/Log.h"

namespace Platform {

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, int bufferFrames)
    : mixer_(std::move(mixer)), bufferFrames_(bufferFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
    Stop();
}

void SdlAudioDevice::Callback(void* mixer, std::uint8_t* stream, int len) {
    const int frames = len / static_cast<int>(sizeof(float) * 2);
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::Start() {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(LogTag("SdlAudioDevice") + "No audio: " + SDL_GetError());
        return false;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = mixer_->SampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(bufferFrames_);
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = mixer_.get();
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Error(LogTag("SdlAudioDevice") + "Cannot open the audio device: " + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
}

}  // namespace Platform
