#include "ui/audio/AudioModuleConfig.h"

#include "core/contracts/audio/IAudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/log/Log.h"
#include "ui/audio/AudioSystem.h"

namespace ZazeZode::UI {

std::shared_ptr<Platform::AudioMixer> AudioModuleConfig::CreateMixer() const {
    auto mixer = std::make_shared<Platform::AudioMixer>();
    mixer->ExposeParameter(MusicVolumeParam, mixer->CreateGroup(MusicGroup));
    mixer->ExposeParameter(SFXVolumeParam, mixer->CreateGroup(SFXGroup));
    return mixer;
}

void AudioModuleConfig::Register(Platform::ContainerBuilder& builder,
                                 Core::IBehaviourRoot* /*behaviourRoot*/) {
    if (!Mixer) Mixer = CreateMixer();
    if (!Device) Device = std::make_shared<Platform::NullAudioDevice>(Mixer);
    std::shared_ptr<AudioModuleConfig> self = shared_from_this();
    builder.RegisterInstance(self);
    builder.RegisterInstance(Mixer);
    builder.RegisterInstance(Device);
    if (Clips) builder.RegisterInstance(Clips);

    auto system = std::make_shared<AudioSystem>(self);
    system->OnAfterInstantiate();
    builder.RegisterInstance(system).As<Core::IAudioSystem>();
    std::weak_ptr<AudioModuleConfig> weak = self;
    builder.RegisterBuildCallback([weak](Platform::IObjectResolver&) {
        std::shared_ptr<AudioModuleConfig> config = weak.lock();
        if (!config || config->Device->Start()) return;
        Platform::Log::Warning(
            "[AudioModuleConfig] The audio device did not start; sounds play silently");
        config->fallback_ = std::make_shared<Platform::NullAudioDevice>(config->Mixer);
        config->fallback_->Start();
    });
}

}  // namespace ZazeZode::UI
