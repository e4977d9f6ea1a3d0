#pragma once

#include <memory>
#include <string>

#include "core/modules/BaseAudioModuleConfig.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/IAudioClipProvider.h"
#include "platform/audio/IAudioDevice.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// Settings of the audio module. The mixer, its output device and the clip source are the
// program's choice (a window plays through SDL, a headless run through the null device), so
// they are set in code before Register; what is left unset Register supplies: a mixer with
// the two groups and their exposed volumes named below, and a null device.
class AudioModuleConfig : public Core::BaseAudioModuleConfig,
                          public std::enable_shared_from_this<AudioModuleConfig> {
    BUNKER_TYPE("ZazeZode.UI", AudioModuleConfig, "ZazeZode.UI")

public:
    AudioModuleConfig() : BaseAudioModuleConfig("AudioModuleConfig") {}

    std::shared_ptr<Platform::AudioMixer> Mixer;
    std::shared_ptr<Platform::IAudioDevice> Device;
    std::shared_ptr<Platform::IAudioClipProvider> Clips;

    // Groups of Mixer by name.
    std::string MusicGroup = "Music";
    std::string SFXGroup = "SFX";
    std::string MusicVolumeParam = "MusicVolume";
    std::string SFXVolumeParam = "SFXVolume";
    float MuteDuration = 0.3F;
    float FadeDuration = 1.0F;

    // Registers this config and the AudioSystem (under its type and IAudioSystem), then the
    // mixer, device and clips it plays with. The device starts once the container is built;
    // when it cannot (no sound card), a null device keeps the sources advancing silently.
    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // A mixer with MusicGroup and SFXGroup under its master, exposing their volumes.
    std::shared_ptr<Platform::AudioMixer> CreateMixer() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("MusicGroup", MusicGroup);
        fields("SFXGroup", SFXGroup);
        fields("MusicVolumeParam", MusicVolumeParam);
        fields("SFXVolumeParam", SFXVolumeParam);
        fields("MuteDuration", MuteDuration);
        fields("FadeDuration", FadeDuration);
    }

    // The device that actually runs: Device, or the silent stand-in when Device failed.
    const std::shared_ptr<Platform::IAudioDevice>& RunningDevice() const {
        return fallback_ ? fallback_ : Device;
    }

private:
    std::shared_ptr<Platform::IAudioDevice> fallback_;
};

}  // namespace ZazeZode::UI
