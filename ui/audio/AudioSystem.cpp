#include "ui/audio/AudioSystem.h"

#include <string>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"
#include "ui/audio/AudioChannelComponent.h"
#include "ui/audio/AudioReferencesComponent.h"
#include "ui/audio/AudioUtils.h"

namespace ZazeZode::UI {

namespace {

const std::string kTag = Platform::LogTag("AudioSystem");

}  // namespace

AudioSystem::AudioSystem(std::shared_ptr<AudioModuleConfig> audioModuleConfig)
    : audioModuleConfig_(std::move(audioModuleConfig)) {
    mixer_ = audioModuleConfig_->Mixer;
    if (!mixer_) mixer_ = audioModuleConfig_->Mixer = audioModuleConfig_->CreateMixer();
    musicGroup_ = mixer_->FindGroup(audioModuleConfig_->MusicGroup);
    sfxGroup_ = mixer_->FindGroup(audioModuleConfig_->SFXGroup);
    if (!musicGroup_ || !sfxGroup_) {
        Platform::Log::Error(
            kTag + "The mixer lacks the group " +
            (musicGroup_ ? audioModuleConfig_->SFXGroup : audioModuleConfig_->MusicGroup) +
            "; its channels play on the master group");
    }
}

AudioSystem::~AudioSystem() {
    // The tweens' callbacks point back here.
    for (auto* tween : {&musicTween_, &musicMuteTween_, &sfxMuteTween_}) {
        if (*tween) (*tween)->Kill();
    }
    for (auto& [handle, tween] : pitchTweens_) tween->Kill();
}

void AudioSystem::Inject(Platform::IObjectResolver& resolver) {
    audioConfig_ = resolver.ResolveOptional<AudioConfig>();
    clips_ = resolver.ResolveOptional<Platform::IAudioClipProvider>();
    settingsManager_ = resolver.ResolveOptional<Core::ISettingsManager>();
    if (!audioConfig_) Platform::Log::Error(kTag + "No AudioConfig: nothing will play");
    if (!clips_) Platform::Log::Error(kTag + "No clip provider: nothing will play");
}

void AudioSystem::OnAfterInstantiate() {
    musicSource_ = mixer_->CreateSource("Music");
    musicSource_->SetLoop(true);
    sfxSource_ = mixer_->CreateSource("SFX");
    uiSource_ = mixer_->CreateSource("UI");
}

Platform::Task<> AudioSystem::Init() {
    if (settingsManager_) {
        disp_.Add(settingsManager_->Music().Subscribe([this](bool on) { SetMusicEnabled(on); }));
        disp_.Add(settingsManager_->Sound().Subscribe([this](bool on) { SetSFXEnabled(on); }));
    }
    musicSource_->SetOutputGroup(musicGroup_);
    sfxSource_->SetOutputGroup(sfxGroup_);
    uiSource_->SetOutputGroup(sfxGroup_);
    AudioUtils::Init(shared_from_this());
    co_return;
}

std::shared_ptr<Platform::AudioGroup> AudioSystem::GetGroup(Core::AudioChannel channel) {
    switch (channel) {
        case Core::AudioChannel::Music:
            return musicGroup_;
        case Core::AudioChannel::SFX:
        case Core::AudioChannel::UI:
            return sfxGroup_;
        case Core::AudioChannel::None:
            break;
    }
    return nullptr;
}

std::shared_ptr<Platform::AudioSource> AudioSystem::GetChannelSource(
    Core::AudioChannel channel) const {
    switch (channel) {
        case Core::AudioChannel::Music:
            return musicSource_;
        case Core::AudioChannel::SFX:
            return sfxSource_;
        case Core::AudioChannel::UI:
            return uiSource_;
        case Core::AudioChannel::None:
            break;
    }
    return nullptr;
}

std::optional<AudioSystem::Entry> AudioSystem::FindEntry(const Core::AudioKey& key) const {
    const std::string id = key.ToString();
    if (id.empty() || !audioConfig_ || !clips_) return std::nullopt;
    AudioData* data = nullptr;
    if (!audioConfig_->TryGetDataById(id, data)) return std::nullopt;
    Entry entry;
    if (auto* channel = data->GetComponent<AudioChannelComponent>()) {
        entry.channel = channel->Channel;
    } else {
        Platform::Log::Error(kTag + "The entry " + data->Prefix() + data->Title() +
                             " has no channel");
        return std::nullopt;
    }
    if (auto* references = data->GetComponent<AudioReferencesComponent>()) {
        entry.clip = references->Pick();
    }
    return entry;
}

Platform::Task<> AudioSystem::PlayAsync(Core::AudioKey key, float volumeScale, float pitch) {
    std::optional<Entry> entry = FindEntry(key);
    if (!entry) co_return;
    std::shared_ptr<Platform::AudioSource> source = GetChannelSource(entry->channel);
    if (!source) co_return;
    if (entry->channel == Core::AudioChannel::Music) {
        // The music may take frames to decode; the system may be gone by then.
        std::weak_ptr<AudioSystem> self = weak_from_this();
        Platform::Task<std::shared_ptr<Platform::AudioClip>> loading =
            clips_->LoadClip(entry->clip);
        const bool waited = !loading.IsCompleted();
        std::shared_ptr<Platform::AudioClip> clip = co_await std::move(loading);
        if (waited && self.expired()) co_return;
        Platform::Task<> music = PlayMusic(std::move(clip), std::move(source));
        co_await std::move(music);
        co_return;
    }
    std::shared_ptr<Platform::AudioClip> clip = clips_->GetClip(entry->clip);
    if (!clip) co_return;
    // One-shots share the source's pitch: each puts back the pitch it found.
    const float previousPitch = source->Pitch();
    source->SetPitch(pitch);
    source->PlayOneShot(clip, volumeScale);
    co_await Platform::Delay(clip->Length(), Platform::TimeKind::Unscaled);
    source->SetPitch(previousPitch);
}

Platform::Task<> AudioSystem::PlayMusic(std::shared_ptr<Platform::AudioClip> clip,
                                        std::shared_ptr<Platform::AudioSource> source) {
    if (!clip || !source) co_return;
    if (source->IsPlaying() && source->Clip() == clip) co_return;
    if (musicTween_) musicTween_->Kill();
    const double fade = audioModuleConfig_->FadeDuration;
    auto volume = [source] { return source->Volume(); };
    auto setVolume = [source](float value) { source->SetVolume(value); };
    musicTween_ = Platform::AudioTween::Run({
        Platform::AudioTween::To(volume, 0.0F, fade, setVolume),
        Platform::AudioTween::Call([source, clip] {
            source->SetClip(clip);
            source->Play();
        }),
        Platform::AudioTween::To(volume, 1.0F, fade, setVolume),
    });
    co_return;
}

int AudioSystem::PlayLoop(Core::AudioKey key, float volumeScale, float pitch) {
    std::optional<Entry> entry = FindEntry(key);
    if (!entry) return -1;
    // A clip decoded already plays at once; one still decoding (the music, on a worker)
    // starts once it is done, unless the loop was stopped meanwhile.
    Platform::Task<std::shared_ptr<Platform::AudioClip>> loading = clips_->LoadClip(entry->clip);
    std::shared_ptr<Platform::AudioClip> clip;
    if (loading.IsCompleted()) {
        if (loading.IsCompletedSuccessfully()) clip = loading.Result();
        if (!clip) return -1;
    }
    std::shared_ptr<Platform::AudioSource> source;
    if (!loopSourcePool_.empty()) {
        source = loopSourcePool_.top();
        loopSourcePool_.pop();
    } else {
        source = mixer_->CreateSource("LoopSource_" + std::to_string(nextLoopHandle_));
    }
    source->SetOutputGroup(GetGroup(entry->channel));
    if (clip) source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(volumeScale);
    source->SetPitch(pitch);
    if (clip) source->Play();
    const int handle = nextLoopHandle_++;
    activeLoops_[handle] = source;
    if (!clip) {
        Platform::Forget(
            PlayLoopWhenDecoded(weak_from_this(), handle, std::move(source), std::move(loading)));
    }
    return handle;
}

Platform::Task<> AudioSystem::PlayLoopWhenDecoded(
    std::weak_ptr<AudioSystem> system, int handle, std::shared_ptr<Platform::AudioSource> source,
    Platform::Task<std::shared_ptr<Platform::AudioClip>> loading) {
    std::shared_ptr<Platform::AudioClip> clip = co_await std::move(loading);
    std::shared_ptr<AudioSystem> self = system.lock();
    if (!self) co_return;
    // Stopped meanwhile: the source is back in the pool, perhaps playing another loop.
    if (!self->activeLoops_.contains(handle)) co_return;
    if (!clip) {
        self->StopLoopNow(handle);
        co_return;
    }
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioSystem::StopLoop(int handle, float targetPitch, float duration) {
    auto found = activeLoops_.find(handle);
    if (found == activeLoops_.end()) return;
    if (auto tween = pitchTweens_.find(handle); tween != pitchTweens_.end()) {
        tween->second->Kill();
        pitchTweens_.erase(tween);
    }
    if (!(duration > 0.0F)) {
        StopLoopNow(handle);
        return;
    }
    std::shared_ptr<Platform::AudioSource> source = found->second;
    pitchTweens_[handle] = Platform::AudioTween::Run(
        {Platform::AudioTween::To([source] { return source->Pitch(); }, targetPitch, duration,
                                  [source](float pitch) { source->SetPitch(pitch); })},
        [this, handle] {
            pitchTweens_.erase(handle);
            StopLoopNow(handle);
        });
}

void AudioSystem::StopLoopNow(int handle) {
    auto found = activeLoops_.find(handle);
    if (found == activeLoops_.end()) return;
    std::shared_ptr<Platform::AudioSource> source = std::move(found->second);
    activeLoops_.erase(found);
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    source->SetPitch(1.0F);
    loopSourcePool_.push(std::move(source));
}

void AudioSystem::SetLoopPitch(int handle, float pitch) {
    auto found = activeLoops_.find(handle);
    if (found != activeLoops_.end()) found->second->SetPitch(pitch);
}

std::optional<float> AudioSystem::GetLoopPitch(int handle) const {
    auto found = activeLoops_.find(handle);
    if (found == activeLoops_.end()) return std::nullopt;
    return found->second->Pitch();
}

std::shared_ptr<Platform::AudioSource> AudioSystem::GetLoopSource(int handle) const {
    auto found = activeLoops_.find(handle);
    return found == activeLoops_.end() ? nullptr : found->second;
}

std::shared_ptr<Platform::AudioTween> AudioSystem::TweenParameter(const std::string& name, float to,
                                                                  Platform::AudioEase ease) {
    std::optional<float> current = mixer_->GetFloat(name);
    if (!current) {
        Platform::Log::Error(kTag + "The mixer exposes no parameter " + name);
        return nullptr;
    }
    std::shared_ptr<Platform::AudioMixer> mixer = mixer_;
    return Platform::AudioTween::Run({Platform::AudioTween::To(
        [mixer, name] { return mixer->GetFloat(name).value_or(0.0F); }, to,
        audioModuleConfig_->MuteDuration,
        [mixer, name](float decibels) { mixer->SetFloat(name, decibels); }, ease)});
}

void AudioSystem::SetMusicEnabled(bool on) {
    // A newer switch replaces a fade still running, so the two never fight.
    if (musicMuteTween_) musicMuteTween_->Kill();
    musicMuteTween_ = TweenParameter(audioModuleConfig_->MusicVolumeParam, GetVolume(on),
                                     Platform::AudioEase::OutQuart);
}

void AudioSystem::SetSFXEnabled(bool on) {
    if (sfxMuteTween_) sfxMuteTween_->Kill();
    sfxMuteTween_ = TweenParameter(audioModuleConfig_->SFXVolumeParam, GetVolume(on),
                                   Platform::AudioEase::InQuart);
}

}  // namespace ZazeZode::UI
