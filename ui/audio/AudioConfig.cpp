#include "ui/audio/AudioConfig.h"

#include <mutex>

#include "core/keys/AudioKey.h"
#include "core/keys/KeyGenerateUtils.h"
#include "platform/json/JsonTypes.h"
#include "ui/audio/AudioChannelComponent.h"
#include "ui/audio/AudioReferencesComponent.h"

namespace ZazeZode::UI {

AudioConfig::AudioConfig() : BaseEntityConfig("AudioConfig") {
    RegisterTypes();
}

void AudioConfig::RegisterTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::JsonTypes<IAudioComponent>::Register<AudioReferencesComponent>();
        Platform::JsonTypes<IAudioComponent>::Register<AudioChannelComponent>();
    });
}

std::vector<AudioTitleData> AudioConfig::WithPrefix(std::string_view prefix) const {
    std::vector<AudioTitleData> result;
    for (const AudioTitleData& entry : DataList()) {
        if (entry.EntityData() && entry.EntityData()->Prefix().find(prefix) != std::string::npos) {
            result.push_back(entry);
        }
    }
    return result;
}

std::vector<AudioTitleData> AudioConfig::OtherDataList() const {
    std::vector<AudioTitleData> result;
    for (const AudioTitleData& entry : DataList()) {
        const std::string prefix = entry.EntityData() ? entry.EntityData()->Prefix() : "";
        if (prefix.find("UI/") == std::string::npos && prefix.find("SFX/") == std::string::npos &&
            prefix.find("Music/") == std::string::npos) {
            result.push_back(entry);
        }
    }
    return result;
}

std::vector<std::shared_ptr<IAudioComponent>> AudioConfig::GetDefaultComponents() const {
    return {std::make_shared<AudioReferencesComponent>(),
            std::make_shared<AudioChannelComponent>()};
}

Core::KeyGenerateData AudioConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<Core::AudioKey>(
        [this] {
            Core::KeyGenerateData::ValuesDict values;
            for (const AudioTitleData& entry : DataList()) {
                values.emplace_back(entry.Title(),
                                    entry.EntityData() ? entry.EntityData()->Id() : "");
            }
            return values;
        },
        KeysClassName);
}

void AudioConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::UI
