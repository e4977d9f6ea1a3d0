#pragma once

#include <memory>

#include "core/contracts/app/IManager.h"
#include "core/contracts/settings/ISettingsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/IApplication.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/types/TypeName.h"
#include "ui/settings/SettingsState.h"

namespace ZazeZode::Modules::Settings {

// The player's switches as reactive properties backed by SettingsState; applies the
// enhanced-frame-rate switch to the display.
class SettingsManager final : public Core::ISettingsManager, public Core::IManager {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsManager, "ZazeZode.Modules")

public:
    // From the container: SettingsState and, when registered, Platform::IApplication.
    explicit SettingsManager(Platform::IObjectResolver& resolver);
    // application may be null: the frame-rate rule is then worked out and logged only.
    SettingsManager(std::shared_ptr<SettingsState> settingsState,
                    std::shared_ptr<Platform::IApplication> application);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    Platform::ReactiveProperty<bool>& Music() override { return music_; }
    Platform::ReactiveProperty<bool>& Sound() override { return sound_; }
    Platform::ReactiveProperty<bool>& Vibration() override { return vibration_; }
    Platform::ReactiveProperty<bool>& EnhancedFPS() override { return enhancedFPS_; }
    Platform::ReactiveProperty<bool>& EnhancedQuality() override { return enhancedQuality_; }

private:
    void OnMusicChanged(bool value);
    void OnSoundChanged(bool value);
    void OnVibrationChanged(bool value);
    void OnEnhancedFPSChanged(bool value);
    void OnEnhancedQualityChanged(bool value);

    std::shared_ptr<SettingsState> settingsState_;
    std::shared_ptr<Platform::IApplication> application_;
    Platform::ReactiveProperty<bool> music_{false};
    Platform::ReactiveProperty<bool> sound_{false};
    Platform::ReactiveProperty<bool> vibration_{false};
    Platform::ReactiveProperty<bool> enhancedFPS_{false};
    Platform::ReactiveProperty<bool> enhancedQuality_{false};
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace ZazeZode::Modules::Settings
