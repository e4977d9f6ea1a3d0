#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "core/keys/KeyGenerateData.h"
#include "platform/types/TypeName.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/AudioTitleData.h"
#include "ui/audio/IAudioComponent.h"

namespace ZazeZode::UI {

// Every sound of the game by AudioKey: its clips and its channel.
class AudioConfig : public Core::BaseEntityConfig<AudioTitleData, AudioData, IAudioComponent> {
    BUNKER_TYPE("ZazeZode.UI", AudioConfig, "ZazeZode.UI")

public:
    AudioConfig();

    std::string KeysClassName = "AudioKeys";

    std::string ConfigGroup() const override { return "View"; }

    // Views of the one list by the entry's prefix; each is a new list, and assigning any of
    // them replaces the whole list.
    std::vector<AudioTitleData> UIDataList() const { return WithPrefix("UI/"); }
    std::vector<AudioTitleData> SFXDataList() const { return WithPrefix("SFX/"); }
    std::vector<AudioTitleData> MusicDataList() const { return WithPrefix("Music/"); }
    std::vector<AudioTitleData> OtherDataList() const;
    void SetUIDataList(std::vector<AudioTitleData> list) { DataList() = std::move(list); }
    void SetSFXDataList(std::vector<AudioTitleData> list) { DataList() = std::move(list); }
    void SetMusicDataList(std::vector<AudioTitleData> list) { DataList() = std::move(list); }
    void SetOtherDataList(std::vector<AudioTitleData> list) { DataList() = std::move(list); }

    std::vector<std::shared_ptr<IAudioComponent>> GetDefaultComponents() const override;

    // Constants named by each entry's title (prefix and title), valued by its id.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
    }

    // The "$type" tags of the audio components; safe to call more than once.
    static void RegisterTypes();

private:
    std::vector<AudioTitleData> WithPrefix(std::string_view prefix) const;
};

}  // namespace ZazeZode::UI
