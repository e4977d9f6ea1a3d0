#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/localization/TermModification.h"
#include "core/modules/BaseLocalizationModuleConfig.h"
#include "platform/async/Task.h"
#include "platform/localization/LocalizationParameters.h"
#include "platform/localization/LocalizationTables.h"
#include "platform/localization/LocalizedText.h"
#include "platform/reactive/Observable.h"
#include "ui/localization/LocalizationData.h"

namespace ZazeZode::Modules::Localization {

// The one class that talks to the translation tables. It starts them once a config is known
// and serves every lookup through one shared term and parameter pair.
class LocalizationPackageAdapter {
public:
    static constexpr std::array<std::string_view, 24> RtlCodes = {
        "ae", "af", "bh", "dj", "dz", "eg", "er", "il", "iq", "ir", "jo", "kw",
        "lb", "ma", "mr", "om", "pk", "ps", "qa", "sa", "sd", "sy", "tn", "ye"};

    // The tables' settings; their sources come from the config given to InitAsync.
    explicit LocalizationPackageAdapter(
        Platform::Localization::LocalizationTablesSettings settings);

    // Keeps the config and starts the tables; completes at once.
    Platform::Task<> InitAsync(std::shared_ptr<Core::BaseLocalizationModuleConfig> config);

    std::string CurrentLanguageCode() const;
    void SetCurrentLanguageCode(const std::string& code);

    // The translation; empty when the term has none or nothing has started yet.
    std::string Get(const std::string& key, Core::TermModification modification,
                    const std::optional<std::string>& language,
                    const std::vector<std::string>& parameters);
    // Parameters as numbers, each turned into its decimal text.
    std::string Get(const std::string& key, Core::TermModification modification,
                    const std::optional<std::string>& language,
                    const std::optional<std::vector<std::int64_t>>& parameters);

    bool HasTranslation(const std::string& key);
    std::string GetApplicationName(const std::string& language);
    // The current language becomes the first source's first enabled one when some sources
    // offer it and others do not.
    void FixCurrentLanguage();
    // Refreshes the spreadsheet-synced sources that the frequency allows; ends once each has
    // reported.
    Platform::Task<> UpdateLanguages(std::shared_ptr<LocalizationData> data);
    bool CheckCanUpdateSource(const Platform::Localization::LanguageSource& source,
                              Platform::Localization::UpdateFrequency frequency) const;
    static bool IsTermRTL(std::string_view term);
    // The codes every source outside "Core" offers (enabled only).
    std::vector<std::string> GetActiveLanguageCodeList();

    Platform::Observable<void> OnLocalizeEvent();
    // Null until started.
    Platform::Localization::LocalizationTables* Tables() { return tables_.get(); }

private:
    void TryInitialize();

    Platform::Localization::LocalizationTablesSettings settings_;
    std::shared_ptr<Core::BaseLocalizationModuleConfig> config_;
    // Made together at the start and kept for the whole run.
    std::unique_ptr<Platform::Localization::LocalizationTables> tables_;
    std::unique_ptr<Platform::Localization::LocalizationParameters> parameters_;
    std::unique_ptr<Platform::Localization::LocalizedText> term_;
    std::vector<std::string> numberTexts_;
    bool reportedNotStarted_ = false;
};

}  // namespace ZazeZode::Modules::Localization
