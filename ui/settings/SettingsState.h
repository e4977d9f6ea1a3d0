#pragma once

#include <memory>

#include "platform/json/JsonFields.h"
#include "platform/prefs/IPreferences.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Settings {

// The player's five switches. Saved under its class name with the property names as JSON
// keys; until the save module takes it over, it is kept in the stored preferences (key
// "SettingsState", the same JSON text), written whenever it is marked changed.
class SettingsState {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsState, "ZazeZode.Modules")

public:
    static constexpr const char* PreferenceKey = "SettingsState";

    SettingsState() = default;
    // Restores the switches from the preferences, when they hold them.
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

    // Marks the state for the next save; with preferences, stores it at once when its text
    // changed.
    void SetChanged(bool changed);
    bool IsChanged() const { return changed_; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("Music", music_);
        fields("Sound", sound_);
        fields("Vibration", vibration_);
        fields("EnhancedFPS", enhancedFPS_);
        fields("EnhancedQuality", enhancedQuality_);
    }

private:
    std::shared_ptr<Platform::IPreferences> preferences_;
    bool music_ = true;
    bool sound_ = true;
    bool vibration_ = true;
    bool enhancedFPS_ = true;
    bool enhancedQuality_ = false;
    bool changed_ = false;
};

}  // namespace ZazeZode::Modules::Settings
