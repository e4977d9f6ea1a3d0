#include "ui/localization/LocalizationManager.h"

#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "ui/localization/LocalizationModuleConfig.h"
#include "ui/localization/LocalizationUtils.h"

namespace ZazeZode::Modules::Localization {

namespace {

const std::string kTag = Platform::LogTag("LocalizationManager");

Platform::Localization::LocalizationTablesSettings SettingsFrom(
    Platform::IObjectResolver& resolver) {
    Platform::Localization::LocalizationTablesSettings settings;
    if (auto module = resolver.ResolveOptional<LocalizationModuleConfig>()) {
        settings = module->TablesSettings();
    }
    settings.Preferences = resolver.ResolveOptional<Platform::IPreferences>();
    if (!settings.Preferences) {
        Platform::Log::Warning(kTag + "No stored preferences: the language is not remembered");
    }
    return settings;
}

}  // namespace

LocalizationManager::LocalizationManager(Platform::IObjectResolver& resolver)
    : LocalizationManager(resolver.Resolve<Core::BaseLocalizationModuleConfig>(),
                          resolver.Resolve<LocalizationData>(), SettingsFrom(resolver)) {}

LocalizationManager::LocalizationManager(
    std::shared_ptr<Core::BaseLocalizationModuleConfig> config,
    std::shared_ptr<LocalizationData> localizationData,
    Platform::Localization::LocalizationTablesSettings settings)
    : config_(std::move(config)),
      localizationData_(std::move(localizationData)),
      adapter_(std::make_unique<LocalizationPackageAdapter>(std::move(settings))) {}

Platform::Task<Common::Utils::AsyncResult<>> LocalizationManager::Init() {
    Platform::Task<> start = adapter_->InitAsync(config_);
    co_await start;
    LocalizationUtils::Init(shared_from_this());
    co_return Common::Utils::AsyncResult<>();
}

Platform::Task<Common::Utils::AsyncResult<>> LocalizationManager::PostInit() {
    if (localizationData_ && localizationData_->FixCurrentLanguageOnStartup) {
        adapter_->FixCurrentLanguage();
    }
    if (localizationData_ && localizationData_->UpdateLocalizationOnStartup) {
        Platform::Task<> update = adapter_->UpdateLanguages(localizationData_);
        co_await update;
    }
    co_return Common::Utils::AsyncResult<>();
}

std::vector<std::string> LocalizationManager::GetActiveLanguageCodeList() const {
    return config_ ? config_->ActiveLanguages() : std::vector<std::string>();
}

std::string LocalizationManager::CurrentLanguageCode() const {
    return adapter_->CurrentLanguageCode();
}

std::string LocalizationManager::GetApplicationName(const std::string& language) const {
    return adapter_->GetApplicationName(language);
}

bool LocalizationManager::HasTranslation(const std::string& key) const {
    return adapter_->HasTranslation(key);
}

std::optional<std::string> LocalizationManager::Get(
    const std::string& key, Core::TermModification modification,
    const std::optional<std::string>& language, const std::vector<std::string>& parameters) const {
    return adapter_->Get(key, modification, language, parameters);
}

void LocalizationManager::SetLanguage(const std::string& languageCode) {
    adapter_->SetCurrentLanguageCode(languageCode);
    const std::string current = adapter_->CurrentLanguageCode();
    if (!current.empty() && current == languageCode) onChangeLanguage_.OnNext(languageCode);
}

}  // namespace ZazeZode::Modules::Localization
