#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/modules/BaseAdsModuleConfig.h"
#include "core/modules/BaseAnalyticsModuleConfig.h"
#include "core/modules/BaseAppleModuleConfig.h"
#include "core/modules/BaseAudioModuleConfig.h"
#include "core/modules/BaseChronometerModuleConfig.h"
#include "core/modules/BaseConfigsModuleConfig.h"
#include "core/modules/BaseCurrencyModuleConfig.h"
#include "core/modules/BaseDebugModuleConfig.h"
#include "core/modules/BaseDeviceModuleConfig.h"
#include "core/modules/BaseDropItemsModuleConfig.h"
#include "core/modules/BaseEconomyModuleConfig.h"
#include "core/modules/BaseFilesModuleConfig.h"
#include "core/modules/BaseGameServerModuleConfig.h"
#include "core/modules/BaseGoogleModuleConfig.h"
#include "core/modules/BaseKALDOCodesModuleConfig.h"
#include "core/modules/BaseKALDOConnectionConfig.h"
#include "core/modules/BaseLocalizationModuleConfig.h"
#include "core/modules/BaseMediationAdsModuleConfig.h"
#include "core/modules/BaseModuleConfig.h"
#include "core/modules/BasePurchasingModuleConfig.h"
#include "core/modules/BaseSaveExchangeConfig.h"
#include "core/modules/BaseSaveModuleConfig.h"
#include "core/modules/BaseScreensModuleConfig.h"
#include "core/modules/BaseServerTimeModuleConfig.h"
#include "core/modules/BaseSettingsModuleConfig.h"
#include "core/modules/BaseTWGamesModuleConfig.h"
#include "core/modules/BaseTutorialModuleConfig.h"
#include "core/modules/IBehaviourRoot.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The framework's module list: one slot per module, each holding that module's settings or
// nothing. Register runs the set slots in the framework's module order, which is also the
// order in which their managers start.
class ZazeZodeConfig : public std::enable_shared_from_this<ZazeZodeConfig> {
    BUNKER_TYPE("ZazeZode.Core", ZazeZodeConfig, "ZazeZode.Core")

public:
    // Registers this object (under its own type only), then every set slot in order.
    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot);
    // Every registered slot in module order, empty ones as null. AppleModuleConfig is a
    // slot but is never registered.
    std::vector<std::shared_ptr<BaseModuleConfig>> GetModuleConfigs() const;
    // Fills each set slot from "<folder>/<Key>.json" where that text exists; a slot without
    // a text keeps its defaults; a text that does not fit is logged (the members read before
    // the fault stay read).
    void LoadModuleSettings(const std::filesystem::path& folder) const;

    const std::shared_ptr<BaseDeviceModuleConfig>& DeviceModuleConfig() const {
        return deviceModuleConfig_;
    }
    void SetDeviceModuleConfig(std::shared_ptr<BaseDeviceModuleConfig> config) {
        deviceModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseConfigsModuleConfig>& ConfigsModuleConfig() const {
        return configsModuleConfig_;
    }
    void SetConfigsModuleConfig(std::shared_ptr<BaseConfigsModuleConfig> config) {
        configsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseAdsModuleConfig>& AdsModuleConfig() const { return adsModuleConfig_; }
    void SetAdsModuleConfig(std::shared_ptr<BaseAdsModuleConfig> config) {
        adsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseDebugModuleConfig>& DebugModuleConfig() const {
        return debugModuleConfig_;
    }
    void SetDebugModuleConfig(std::shared_ptr<BaseDebugModuleConfig> config) {
        debugModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseGameServerModuleConfig>& GameServerModuleConfig() const {
        return gameServerModuleConfig_;
    }
    void SetGameServerModuleConfig(std::shared_ptr<BaseGameServerModuleConfig> config) {
        gameServerModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseScreensModuleConfig>& ScreensModuleConfig() const {
        return screensModuleConfig_;
    }
    void SetScreensModuleConfig(std::shared_ptr<BaseScreensModuleConfig> config) {
        screensModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseServerTimeModuleConfig>& ServerTimeModuleConfig() const {
        return serverTimeModuleConfig_;
    }
    void SetServerTimeModuleConfig(std::shared_ptr<BaseServerTimeModuleConfig> config) {
        serverTimeModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseSaveModuleConfig>& SaveModuleConfig() const {
        return saveModuleConfig_;
    }
    void SetSaveModuleConfig(std::shared_ptr<BaseSaveModuleConfig> config) {
        saveModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseSaveExchangeConfig>& SaveExchangeConfig() const {
        return saveExchangeConfig_;
    }
    void SetSaveExchangeConfig(std::shared_ptr<BaseSaveExchangeConfig> config) {
        saveExchangeConfig_ = std::move(config);
    }
    const std::shared_ptr<BasePurchasingModuleConfig>& PurchasingModuleConfig() const {
        return purchasingModuleConfig_;
    }
    void SetPurchasingModuleConfig(std::shared_ptr<BasePurchasingModuleConfig> config) {
        purchasingModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseAppleModuleConfig>& AppleModuleConfig() const {
        return appleModuleConfig_;
    }
    void SetAppleModuleConfig(std::shared_ptr<BaseAppleModuleConfig> config) {
        appleModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseGoogleModuleConfig>& GoogleModuleConfig() const {
        return googleModuleConfig_;
    }
    void SetGoogleModuleConfig(std::shared_ptr<BaseGoogleModuleConfig> config) {
        googleModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseChronometerModuleConfig>& ChronometerModuleConfig() const {
        return chronometerModuleConfig_;
    }
    void SetChronometerModuleConfig(std::shared_ptr<BaseChronometerModuleConfig> config) {
        chronometerModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseLocalizationModuleConfig>& LocalizationModuleConfig() const {
        return localizationModuleConfig_;
    }
    void SetLocalizationModuleConfig(std::shared_ptr<BaseLocalizationModuleConfig> config) {
        localizationModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseKALDOConnectionConfig>& KALDOConnectionConfig() const {
        return kALDOConnectionConfig_;
    }
    void SetKALDOConnectionConfig(std::shared_ptr<BaseKALDOConnectionConfig> config) {
        kALDOConnectionConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseKALDOCodesModuleConfig>& KALDOCodesModuleConfig() const {
        return kALDOCodesModuleConfig_;
    }
    void SetKALDOCodesModuleConfig(std::shared_ptr<BaseKALDOCodesModuleConfig> config) {
        kALDOCodesModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseFilesModuleConfig>& FilesModuleConfig() const {
        return filesModuleConfig_;
    }
    void SetFilesModuleConfig(std::shared_ptr<BaseFilesModuleConfig> config) {
        filesModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseCurrencyModuleConfig>& CurrencyModuleConfig() const {
        return currencyModuleConfig_;
    }
    void SetCurrencyModuleConfig(std::shared_ptr<BaseCurrencyModuleConfig> config) {
        currencyModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseEconomyModuleConfig>& EconomyModuleConfig() const {
        return economyModuleConfig_;
    }
    void SetEconomyModuleConfig(std::shared_ptr<BaseEconomyModuleConfig> config) {
        economyModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseTWGamesModuleConfig>& TWGamesModuleConfig() const {
        return tWGamesModuleConfig_;
    }
    void SetTWGamesModuleConfig(std::shared_ptr<BaseTWGamesModuleConfig> config) {
        tWGamesModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseSettingsModuleConfig>& SettingsModuleConfig() const {
        return settingsModuleConfig_;
    }
    void SetSettingsModuleConfig(std::shared_ptr<BaseSettingsModuleConfig> config) {
        settingsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseDropItemsModuleConfig>& DropItemsModuleConfig() const {
        return dropItemsModuleConfig_;
    }
    void SetDropItemsModuleConfig(std::shared_ptr<BaseDropItemsModuleConfig> config) {
        dropItemsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseAnalyticsModuleConfig>& AnalyticsModuleConfig() const {
        return analyticsModuleConfig_;
    }
    void SetAnalyticsModuleConfig(std::shared_ptr<BaseAnalyticsModuleConfig> config) {
        analyticsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseMediationAdsModuleConfig>& MediationAdsModuleConfig() const {
        return mediationAdsModuleConfig_;
    }
    void SetMediationAdsModuleConfig(std::shared_ptr<BaseMediationAdsModuleConfig> config) {
        mediationAdsModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseAudioModuleConfig>& AudioModuleConfig() const {
        return audioModuleConfig_;
    }
    void SetAudioModuleConfig(std::shared_ptr<BaseAudioModuleConfig> config) {
        audioModuleConfig_ = std::move(config);
    }
    const std::shared_ptr<BaseTutorialModuleConfig>& TutorialModuleConfig() const {
        return tutorialModuleConfig_;
    }
    void SetTutorialModuleConfig(std::shared_ptr<BaseTutorialModuleConfig> config) {
        tutorialModuleConfig_ = std::move(config);
    }

private:
    std::shared_ptr<BaseDeviceModuleConfig> deviceModuleConfig_;
    std::shared_ptr<BaseConfigsModuleConfig> configsModuleConfig_;
    std::shared_ptr<BaseAdsModuleConfig> adsModuleConfig_;
    std::shared_ptr<BaseDebugModuleConfig> debugModuleConfig_;
    std::shared_ptr<BaseGameServerModuleConfig> gameServerModuleConfig_;
    std::shared_ptr<BaseScreensModuleConfig> screensModuleConfig_;
    std::shared_ptr<BaseServerTimeModuleConfig> serverTimeModuleConfig_;
    std::shared_ptr<BaseSaveModuleConfig> saveModuleConfig_;
    std::shared_ptr<BaseSaveExchangeConfig> saveExchangeConfig_;
    std::shared_ptr<BasePurchasingModuleConfig> purchasingModuleConfig_;
    std::shared_ptr<BaseAppleModuleConfig> appleModuleConfig_;
    std::shared_ptr<BaseGoogleModuleConfig> googleModuleConfig_;
    std::shared_ptr<BaseChronometerModuleConfig> chronometerModuleConfig_;
    std::shared_ptr<BaseLocalizationModuleConfig> localizationModuleConfig_;
    std::shared_ptr<BaseKALDOConnectionConfig> kALDOConnectionConfig_;
    std::shared_ptr<BaseKALDOCodesModuleConfig> kALDOCodesModuleConfig_;
    std::shared_ptr<BaseFilesModuleConfig> filesModuleConfig_;
    std::shared_ptr<BaseCurrencyModuleConfig> currencyModuleConfig_;
    std::shared_ptr<BaseEconomyModuleConfig> economyModuleConfig_;
    std::shared_ptr<BaseTWGamesModuleConfig> tWGamesModuleConfig_;
    std::shared_ptr<BaseSettingsModuleConfig> settingsModuleConfig_;
    std::shared_ptr<BaseDropItemsModuleConfig> dropItemsModuleConfig_;
    std::shared_ptr<BaseAnalyticsModuleConfig> analyticsModuleConfig_;
    std::shared_ptr<BaseMediationAdsModuleConfig> mediationAdsModuleConfig_;
    std::shared_ptr<BaseAudioModuleConfig> audioModuleConfig_;
    std::shared_ptr<BaseTutorialModuleConfig> tutorialModuleConfig_;
};

}  // namespace ZazeZode::Core
