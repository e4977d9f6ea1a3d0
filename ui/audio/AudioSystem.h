#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/settings/ISettingsManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTween.h"
#include "platform/audio/IAudioClipProvider.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/audio/AudioConfig.h"
#include "ui/audio/AudioModuleConfig.h"

namespace ZazeZode::UI {

// Plays the game's sounds by key on three channel sources of the module's mixer: one-shots
// on the SFX and UI sources, music with a cross-fade on the looping music source, and loops
// on pooled sources behind integer handles (0 upwards, never reused). Mutes the Music and
// SFX groups through their exposed volumes as the settings switch. Main thread only.
class AudioSystem final : public Core::IAudioSystem,
                          public std::enable_shared_from_this<AudioSystem> {
    BUNKER_TYPE("ZazeZode.UI", AudioSystem, "ZazeZode.UI")

public:
    explicit AudioSystem(std::shared_ptr<AudioModuleConfig> audioModuleConfig);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio config and the clips are required, the settings manager is not.
    void Inject(Platform::IObjectResolver& resolver);

    // Creates the "Music" (looping), "SFX" and "UI" sources.
    void OnAfterInstantiate();

    Platform::Task<> Init() override;
    std::shared_ptr<Platform::AudioGroup> GetGroup(Core::AudioChannel channel) override;
    std::shared_ptr<Platform::AudioSource> GetChannelSource(Core::AudioChannel channel) const;

    Platform::Task<> PlayAsync(Core::AudioKey key, float volumeScale = 1.0F,
                               float pitch = 1.0F) override;
    int PlayLoop(Core::AudioKey key, float volumeScale = 1.0F, float pitch = 1.0F) override;
    void StopLoop(int handle, float targetPitch, float duration) override;
    void SetLoopPitch(int handle, float pitch) override;
    std::optional<float> GetLoopPitch(int handle) const override;

    Platform::Task<> PlayMusic(std::shared_ptr<Platform::AudioClip> clip,
                               std::shared_ptr<Platform::AudioSource> source);
    void SetMusicEnabled(bool on);
    void SetSFXEnabled(bool on);
    static float GetVolume(bool on) { return on ? 0.0F : Platform::kSilentDecibels; }

    // For tests and the debug menu.
    std::size_t ActiveLoopCount() const { return activeLoops_.size(); }
    std::size_t PooledLoopSourceCount() const { return loopSourcePool_.size(); }
    std::shared_ptr<Platform::AudioSource> GetLoopSource(int handle) const;
    const std::shared_ptr<Platform::AudioMixer>& Mixer() const { return mixer_; }

private:
    struct Entry {
        Core::AudioChannel channel = Core::AudioChannel::None;
        std::string clip;  // the key picked for this play; empty when the entry has none
    };
    // Empty when the key names no entry, or the entry is faulty (logged).
    std::optional<Entry> FindEntry(const Core::AudioKey& key) const;
    void StopLoopNow(int handle);
    static Platform::Task<> PlayLoopWhenDecoded(
        std::weak_ptr<AudioSystem> system, int handle,
        std::shared_ptr<Platform::AudioSource> source,
        Platform::Task<std::shared_ptr<Platform::AudioClip>> loading);
    std::shared_ptr<Platform::AudioTween> TweenParameter(const std::string& name, float to,
                                                         Platform::AudioEase ease);

    std::shared_ptr<AudioModuleConfig> audioModuleConfig_;
    std::shared_ptr<AudioConfig> audioConfig_;
    std::shared_ptr<Core::ISettingsManager> settingsManager_;
    std::shared_ptr<Platform::IAudioClipProvider> clips_;
    std::shared_ptr<Platform::AudioMixer> mixer_;
    std::shared_ptr<Platform::AudioGroup> musicGroup_;
    std::shared_ptr<Platform::AudioGroup> sfxGroup_;

    std::shared_ptr<Platform::AudioSource> musicSource_;
    std::shared_ptr<Platform::AudioSource> sfxSource_;
    std::shared_ptr<Platform::AudioSource> uiSource_;
    std::shared_ptr<Platform::AudioTween> musicTween_;
    std::shared_ptr<Platform::AudioTween> musicMuteTween_;
    std::shared_ptr<Platform::AudioTween> sfxMuteTween_;
    int nextLoopHandle_ = 0;
    std::map<int, std::shared_ptr<Platform::AudioSource>> activeLoops_;
    std::stack<std::shared_ptr<Platform::AudioSource>> loopSourcePool_;
    std::map<int, std::shared_ptr<Platform::AudioTween>> pitchTweens_;
    Platform::CompositeDisposable disp_;
};

}  // namespace ZazeZode::UI
