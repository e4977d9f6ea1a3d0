#include "ui/settings/SettingsState.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Settings {

namespace {

const std::string kTag = Platform::LogTag("SettingsState");

}  // namespace

SettingsState::SettingsState(std::shared_ptr<Platform::IPreferences> preferences)
    : preferences_(std::move(preferences)) {
    if (!preferences_ || !preferences_->HasKey(PreferenceKey)) return;
    SettingsState restored;
    std::string error;
    if (Platform::Json::TryPopulate(restored, preferences_->GetString(PreferenceKey), &error)) {
        music_ = restored.music_;
        sound_ = restored.sound_;
        vibration_ = restored.vibration_;
        enhancedFPS_ = restored.enhancedFPS_;
        enhancedQuality_ = restored.enhancedQuality_;
    } else {
        // Defaults, and the stored text stays until the next change replaces it.
        Platform::Log::Error(kTag + "Stored settings unreadable (" + error + "); using defaults");
    }
}

void SettingsState::SetMusic(bool value) {
    music_ = value;
    SetChanged(true);
}

void SettingsState::SetSound(bool value) {
    sound_ = value;
    SetChanged(true);
}

void SettingsState::SetVibration(bool value) {
    vibration_ = value;
    SetChanged(true);
}

void SettingsState::SetEnhancedFPS(bool value) {
    enhancedFPS_ = value;
    SetChanged(true);
}

void SettingsState::SetEnhancedQuality(bool value) {
    enhancedQuality_ = value;
    SetChanged(true);
}

void SettingsState::SetChanged(bool changed) {
    changed_ = changed;
    if (!changed || !preferences_) return;
    const std::string text = Platform::Json::Serialize(*this);
    if (preferences_->HasKey(PreferenceKey) && preferences_->GetString(PreferenceKey) == text) {
        changed_ = false;
        return;
    }
    preferences_->SetString(PreferenceKey, text);
    // A failed write keeps the change pending in the preferences and is logged there.
    if (preferences_->Flush()) changed_ = false;
}

}  // namespace ZazeZode::Modules::Settings
