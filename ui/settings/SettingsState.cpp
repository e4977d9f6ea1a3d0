#include "ui/settings/SettingsState.h"

#include <string>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Settings {

namespace {

const std::string kTag = Platform::LogTag("SettingsState");

}  // namespace

SettingsState::SettingsState(std::shared_ptr<Platform::IPreferences> preferences)
    : preferences_(std::move(preferences)) {}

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

void SettingsState::Deserialize(std::string_view save) {
    restored_ = true;
    BaseSavable::Deserialize(save);
}

Platform::Task<> SettingsState::Init() {
    if (preferences_ && preferences_->HasKey(PreferenceKey)) {
        if (restored_) {
            // The snapshot has the settings: the old copy is no longer needed.
            preferences_->DeleteKey(PreferenceKey);
            preferences_->Flush();
        } else {
            MoveFromPreferences();
        }
    }
    co_return;
}

void SettingsState::MoveFromPreferences() {
    SettingsState stored;
    std::string error;
    if (!Platform::Json::TryPopulate(stored, preferences_->GetString(PreferenceKey), &error)) {
        // Defaults; the stored text stays until a snapshot holds the settings.
        Platform::Log::Error(kTag + "Stored settings unreadable (" + error + "); using defaults");
        return;
    }
    music_ = stored.music_;
    sound_ = stored.sound_;
    vibration_ = stored.vibration_;
    enhancedFPS_ = stored.enhancedFPS_;
    enhancedQuality_ = stored.enhancedQuality_;
    SetChanged(true);
    Platform::Log::Info(kTag + "Settings moved from the preferences into the save");
}

}  // namespace ZazeZode::Modules::Settings
