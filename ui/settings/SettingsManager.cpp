#include "ui/settings/SettingsManager.h"

#include "platform/log/Log.h"
#include "ui/settings/FrameRateRule.h"

namespace ZazeZode::Modules::Settings {

namespace {

const std::string kTag = Platform::LogTag("SettingsManager");

}  // namespace

SettingsManager::SettingsManager(Platform::IObjectResolver& resolver)
    : SettingsManager(resolver.Resolve<SettingsState>(),
                      resolver.ResolveOptional<Platform::IApplication>()) {}

SettingsManager::SettingsManager(std::shared_ptr<SettingsState> settingsState,
                                 std::shared_ptr<Platform::IApplication> application)
    : settingsState_(std::move(settingsState)), application_(std::move(application)) {}

Platform::Task<Common::Utils::AsyncResult<>> SettingsManager::Init() {
    vibration_.SetValue(settingsState_->Vibration());
    music_.SetValue(settingsState_->Music());
    sound_.SetValue(settingsState_->Sound());
    enhancedFPS_.SetValue(settingsState_->EnhancedFPS());
    enhancedQuality_.SetValue(settingsState_->EnhancedQuality());

    subscriptions_.Add(vibration_.Subscribe([this](bool value) { OnVibrationChanged(value); }));
    subscriptions_.Add(music_.Subscribe([this](bool value) { OnMusicChanged(value); }));
    subscriptions_.Add(sound_.Subscribe([this](bool value) { OnSoundChanged(value); }));
    subscriptions_.Add(enhancedFPS_.Subscribe([this](bool value) { OnEnhancedFPSChanged(value); }));
    subscriptions_.Add(
        enhancedQuality_.Subscribe([this](bool value) { OnEnhancedQualityChanged(value); }));
    co_return Common::Utils::AsyncResult<>();
}

void SettingsManager::OnMusicChanged(bool value) {
    settingsState_->SetMusic(value);
}

void SettingsManager::OnSoundChanged(bool value) {
    settingsState_->SetSound(value);
}

void SettingsManager::OnVibrationChanged(bool value) {
    settingsState_->SetVibration(value);
}

void SettingsManager::OnEnhancedQualityChanged(bool value) {
    settingsState_->SetEnhancedQuality(value);
}

void SettingsManager::OnEnhancedFPSChanged(bool value) {
    settingsState_->SetEnhancedFPS(value);
    Platform::DisplayMode current;
    std::vector<Platform::DisplayMode> modes;
    if (application_) {
        current = application_->CurrentDisplayMode();
        modes = application_->DisplayModes();
    }
    const int displayRate = FrameRateRule::DisplayRate(current, modes);
    const int target = FrameRateRule::Target(FrameRateRule::StandardRate(displayRate), value);
    Platform::Log::Info(fmt::format("{}Frame rate {} (display {} Hz, enhanced {})", kTag, target,
                                    displayRate, value ? "on" : "off"));
    if (!application_) return;
    // Every frame is drawn and the cap paces it; the display mode itself is left alone.
    application_->SetVSyncCount(0);
    application_->SetTargetFrameRate(target + 1);
}

}  // namespace ZazeZode::Modules::Settings
