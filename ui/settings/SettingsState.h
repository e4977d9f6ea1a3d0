#pragma once

#include <memory>
#include <string_view>

#include "core/save/BaseSavable.h"
#include "platform/json/JsonFields.h"
#include "platform/prefs/IPreferences.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Settings {

// The player's five switches, saved and restored by the save module under the class name
// with the property names as JSON keys.
//
// Earlier builds kept the same JSON text in the stored preferences (key "SettingsState").
// When the snapshot holds no settings, Init takes them from there once and marks the state
// changed; the preference is deleted at the first start whose snapshot holds the settings,
// so a run that ends before its first save loses nothing.
class SettingsState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsState, "ZazeZode.Modules")

public:
    static constexpr const char* PreferenceKey = "SettingsState";

    SettingsState() = default;
    // preferences: where earlier builds kept the switches; may be null.
    explicit SettingsState(std::shared_ptr<Platform::IPreferences> preferences);

    bool Music() const { return music_; }
    bool Sound() const { return sound_; }
    bool Vibration() const { return vibration_; }
    bool EnhancedFPS() const { return enhancedFPS_; }
    bool EnhancedQuality() const { return enhancedQuality_; }

    void SetMusic(bool value);
    void SetSound(bool value);
    void SetVibration(bool value);
    void SetEnhancedFPS(bool value);
    void SetEnhancedQuality(bool value);

    void Deserialize(std::string_view save) override;
    // After every state is restored: the one-time move out of the preferences.
    Platform::Task<> Init() override;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Music", music_);
        fields("Sound", sound_);
        fields("Vibration", vibration_);
        fields("EnhancedFPS", enhancedFPS_);
        fields("EnhancedQuality", enhancedQuality_);
    }

private:
    void MoveFromPreferences();

    std::shared_ptr<Platform::IPreferences> preferences_;
    bool restored_ = false;
    bool music_ = true;
    bool sound_ = true;
    bool vibration_ = true;
    bool enhancedFPS_ = true;
    bool enhancedQuality_ = false;
};

}  // namespace ZazeZode::Modules::Settings
