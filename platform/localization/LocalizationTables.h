#pragma once
// Our stand-in for a localisation-table package: translation sources read from the content
// folder ("localization/<Source>.json", see LanguageSource), the current language (name and
// code, remembered in the stored preferences), lookups by term, the event that texts were
// re-localised, application names and the spreadsheet refresh with its stored dates.
// Leaves out: a spreadsheet service. An import reports at once that there is none, and the
// texts already loaded stay in use. Configured by LocalizationTablesSettings.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/localization/LanguageSource.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace Platform::Localization {

class LanguageSourcesAhead;

struct LocalizationTablesSettings {
    std::filesystem::path Folder;
    // Null: the language and refresh dates are not remembered between runs.
    std::shared_ptr<IPreferences> Preferences;
    std::function<std::chrono::system_clock::time_point()> Clock;
    // The application's name where a table has no "APP_NAME" text.
    std::string ProductName = "Bunker";
    // The device's language code ("ru", "en-GB"), tried on a run without a stored choice.
    std::string SystemLanguageCode;
    // Sources read ahead, which SetSources takes instead of reading those files again; null:
    // it reads them all.
    std::shared_ptr<LanguageSourcesAhead> ReadAhead;
};

class LocalizationTables {
public:
    static constexpr const char* LanguagePreference = "LocalizationLanguage";
    static constexpr const char* LastUpdatePreferencePrefix = "LastGoogleUpdate_";
    static constexpr const char* ApplicationNameTerm = "APP_NAME";

    explicit LocalizationTables(LocalizationTablesSettings settings);

    // Loads "<Folder>/<name>.json" for each name, in order; a source that cannot be read is
    // logged and left out. Then the start language is chosen: the stored one, else the
    // device's, else the first enabled language of the first source.
    void SetSources(const std::vector<std::string>& names);
    const std::vector<std::shared_ptr<LanguageSource>>& Sources() const { return sources_; }

    const std::string& CurrentLanguage() const { return currentLanguage_; }
    const std::string& CurrentLanguageCode() const { return currentCode_; }
    // Takes a code that an enabled language of some source has, and remembers it; any other
    // code changes nothing.
    void SetCurrentLanguageCode(const std::string& code);
    // Sets both as given; raises the re-localised event when the language changed.
    void SetLanguageAndCode(const std::string& name, const std::string& code, bool remember);

    // The text of the term in the current language, or in `language` (a name or a code);
    // the first source with a non-empty text wins. False when there is none.
    bool TryGetTranslation(const std::string& term, std::string& out,
                           const std::string* language = nullptr) const;

    // The code of a language given by name (region ignored) or by code; none when no source
    // offers it.
    std::optional<std::string> GetLanguageCode(const std::string& language) const;
    // The "APP_NAME" text in the language of that code, else the product name.
    std::string GetAppName(const std::string& code) const;

    // Fires each time the texts should be localised again (a language change, new data).
    Observable<void> OnLocalizeEvent() const { return onLocalize_.AsObservable(); }
    void LocalizeAll() { onLocalize_.OnNext(); }

    // Starts the import of a source's spreadsheet; its OnSpreadsheetUpdated reports the end.
    void ImportSpreadsheet(LanguageSource& source, bool force);
    // The stored date of the source's last refresh; none when missing or unreadable.
    std::optional<std::chrono::system_clock::time_point> LastUpdate(
        const LanguageSource& source) const;
    void SetLastUpdate(const LanguageSource& source, std::chrono::system_clock::time_point time);
    std::chrono::system_clock::time_point Now() const { return settings_.Clock(); }

    // Logs a fault of one term once, so a text redrawn every frame does not flood the log.
    void ReportOnce(LogLevel level, const std::string& term, const std::string& line) const;

private:
    void ChooseStartLanguage();
    void UpdateColumns();
    // The column of `language` (name or code) in each source, -1 where missing.
    void ColumnsFor(const std::string& language, std::vector<int>& columns) const;
    const LanguageData* FindEnabledByCode(const std::string& code) const;

    LocalizationTablesSettings settings_;
    std::vector<std::shared_ptr<LanguageSource>> sources_;
    std::string currentLanguage_;
    std::string currentCode_;
    std::vector<int> columns_;
    mutable std::vector<int> overrideColumns_;
    mutable std::unordered_set<std::string> reported_;
    Subject<void> onLocalize_;
};

}  // namespace Platform::Localization
