#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/modules/BaseLocalizationModuleConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationPackageAdapter.h"

namespace ZazeZode::Modules::Localization {

// The framework's localisation service: the first manager to start, so every later one can
// already ask for texts.
class LocalizationManager final : public Core::ILocalizationManager,
                                  public std::enable_shared_from_this<LocalizationManager> {
    BUNKER_TYPE("ZazeZode.Modules.Localization", LocalizationManager, "ZazeZode.Modules")

public:
    // From the container: the module config, LocalizationData and, when registered, the
    // stored preferences (Platform::IPreferences).
    explicit LocalizationManager(Platform::IObjectResolver& resolver);
    LocalizationManager(std::shared_ptr<Core::BaseLocalizationModuleConfig> config,
                        std::shared_ptr<LocalizationData> localizationData,
                        Platform::Localization::LocalizationTablesSettings settings);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    Platform::Task<Common::Utils::AsyncResult<>> PostInit() override;

    Platform::Observable<std::string> OnChangeLanguage() const override {
        return onChangeLanguage_.AsObservable();
    }
    std::vector<std::string> GetActiveLanguageCodeList() const override;
    std::string CurrentLanguageCode() const override;
    std::string GetApplicationName(const std::string& language) const override;
    bool HasTranslation(const std::string& key) const override;
    using Core::ILocalizationManager::Get;
    std::optional<std::string> Get(const std::string& key, Core::TermModification modification,
                                   const std::optional<std::string>& language,
                                   const std::vector<std::string>& parameters) const override;
    void SetLanguage(const std::string& languageCode) override;

    // The tables' event that texts were re-localised.
    Platform::Observable<void> OnLocalizeEvent() const { return adapter_->OnLocalizeEvent(); }
    LocalizationPackageAdapter& Adapter() const { return *adapter_; }

private:
    std::shared_ptr<Core::BaseLocalizationModuleConfig> config_;
    std::shared_ptr<LocalizationData> localizationData_;
    Platform::Subject<std::string> onChangeLanguage_;
    // Lookups reuse the adapter's components, which a const lookup still writes.
    std::unique_ptr<LocalizationPackageAdapter> adapter_;
};

}  // namespace ZazeZode::Modules::Localization
