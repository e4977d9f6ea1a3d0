/*
 * Holds an ordered list of language sources and answers term lookups from them, the earlier source
 * first. SetSources fills the list and picks a start language; a lookup then goes through
 * columns_, which holds one column index per source for the current language, so that no language
 * is matched by name on the way. Lookups index columns_ by a source's position, so it has to be
 * rebuilt whenever sources_ or the current language changes. The language code and the refresh
 * dates are kept in the preferences, when there are any.
 */
#include "platform/localization/LocalizationTables.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "platform/localization/LanguageSourcesAhead.h"
#include "platform/log/Log.h"

namespace Platform::Localization {

namespace {

const std::string kTag = LogTag("Localization");

// Written in UTC to whole seconds, in the exact form ParseDate reads back.
std::string FormatDate(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
    std::tm utc{};
    int consumed = 0;
    // %n stores the number of characters read and does not count as a field. Six fields and a
    // count equal to the length mean that the Z matched and nothing follows it; without the Z the
    // count stays 0 and the text is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    // A second of 60 is let through as a leap second; timegm carries it into the next minute.
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60) {
        return std::nullopt;
    }
    // A tm counts years from 1900 and months from 0, so 2024-03 is passed on as 124 and 2.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

// "en-GB" gives "en". Without a separator the search returns npos and substr keeps the whole code.
std::string_view Primary(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

}  // namespace

LocalizationTables::LocalizationTables(LocalizationTablesSettings settings)
    : settings_(std::move(settings)) {
    // Now calls Clock without a check, and calling an empty std::function throws, so a default is
    // set here.
    if (!settings_.Clock) settings_.Clock = [] { return std::chrono::system_clock::now(); };
}

void LocalizationTables::SetSources(const std::vector<std::string>& names) {
    sources_.clear();
    for (const std::string& name : names) {
        const std::filesystem::path file = settings_.Folder / (name + ".json");
        try {
            // Take gives null for a file that was not read ahead, which is then read here. It can
            // also throw the failure of the earlier load, so it has to stand inside the try, where
            // one bad source does not stop the others.
            std::shared_ptr<LanguageSource> source =
                settings_.ReadAhead ? settings_.ReadAhead->Take(file, name) : nullptr;
            sources_.push_back(source ? std::move(source) : LanguageSource::Load(file, name));
        } catch (const std::exception& failure) {
            Log::Error(kTag + "Source " + name + " left out: " + failure.what());
        }
    }
    // Also rebuilds columns_ for the new list. It raises no event, so the caller has to call
    // LocalizeAll if texts are already shown.
    ChooseStartLanguage();
}

// The result points into a source's language list, so use it or copy from it before sources_
// changes.
const LanguageData* LocalizationTables::FindEnabledByCode(const std::string& code) const {
    for (const auto& source : sources_) {
        const int index = source->GetLanguageIndexFromCode(code, true);
        if (index >= 0) return &source->Languages()[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

// With "de" stored and the device on "en-GB", the codes tried are "de", "en-GB" and "en". The
// language found is not stored, so a run without a stored choice follows the device again.
void LocalizationTables::ChooseStartLanguage() {
    std::vector<std::string> candidates;
    if (settings_.Preferences) {
        candidates.push_back(settings_.Preferences->GetString(LanguagePreference));
    }
    candidates.push_back(settings_.SystemLanguageCode);
    candidates.emplace_back(Primary(settings_.SystemLanguageCode));
    for (const std::string& code : candidates) {
        if (code.empty()) continue;
        if (const LanguageData* language = FindEnabledByCode(code)) {
            currentLanguage_ = language->Name;
            currentCode_ = language->Code;
            UpdateColumns();
            return;
        }
    }
    // Cleared first, because with no sources, or no enabled language in the first one, nothing
    // below sets them and the values of an earlier list would remain.
    currentLanguage_.clear();
    currentCode_.clear();
    if (!sources_.empty()) {
        for (const LanguageData& language : sources_.front()->Languages()) {
            if (language.Enabled) {
                currentLanguage_ = language.Name;
                currentCode_ = language.Code;
                break;
            }
        }
    }
    UpdateColumns();
}

void LocalizationTables::SetCurrentLanguageCode(const std::string& code) {
    const LanguageData* language = code.empty() ? nullptr : FindEnabledByCode(code);
    if (!language) {
        Log::Warning(kTag + "No source offers the language \"" + code + "\"");
        return;
    }
    SetLanguageAndCode(language->Name, language->Code, true);
}

void LocalizationTables::SetLanguageAndCode(const std::string& name, const std::string& code,
                                            bool remember) {
    // Stored before the check for a change, so that choosing the language already in use still
    // saves it, for instance one that was only taken from the device.
    if (remember && settings_.Preferences) {
        settings_.Preferences->SetString(LanguagePreference, code);
        settings_.Preferences->Flush();
    }
    if (name == currentLanguage_ && code == currentCode_) return;
    currentLanguage_ = name;
    currentCode_ = code;
    // Has to come before LocalizeAll: handlers of the event look texts up through columns_ and
    // would get the previous language.
    UpdateColumns();
    LocalizeAll();
}

void LocalizationTables::UpdateColumns() {
    ColumnsFor(currentLanguage_.empty() ? currentCode_ : currentLanguage_, columns_);
}

void LocalizationTables::ColumnsFor(const std::string& language, std::vector<int>& columns) const {
    // A source without the language keeps its place with -1, so entry i belongs to sources_[i]. If
    // the language is column 1 of the first source and missing from the second, the result is {1,
    // -1}.
    columns.assign(sources_.size(), -1);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        int index = sources_[i]->GetLanguageIndex(language, true, false);
        if (index < 0) index = sources_[i]->GetLanguageIndexFromCode(language, false);
        columns[i] = index;
    }
}

bool LocalizationTables::TryGetTranslation(const std::string& term, std::string& out,
                                           const std::string* language) const {
    const std::vector<int>* columns = &columns_;
    if (language) {
        // This buffer is shared by all lookups that name a language and is written even though the
        // method is const, so two such lookups must not run at the same time.
        ColumnsFor(*language, overrideColumns_);
        columns = &overrideColumns_;
    }
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const int column = (*columns)[i];
        if (column < 0) continue;
        const std::vector<std::string>* texts = sources_[i]->FindTerm(term);
        if (!texts) continue;
        const std::string& text = (*texts)[static_cast<std::size_t>(column)];
        // An empty text counts as untranslated, so a later source may still supply the term. When
        // none does, out is left as it was.
        if (text.empty()) continue;
        out.assign(text);
        return true;
    }
    return false;
}

std::optional<std::string> LocalizationTables::GetLanguageCode(const std::string& language) const {
    for (const auto& source : sources_) {
        // The same order of matching as in ColumnsFor, so a language that gets a code here also
        // has a column there.
        int index = source->GetLanguageIndex(language, true, false);
        if (index < 0) index = source->GetLanguageIndexFromCode(language, false);
        if (index >= 0) return source->Languages()[static_cast<std::size_t>(index)].Code;
    }
    return std::nullopt;
}

std::string LocalizationTables::GetAppName(const std::string& code) const {
    std::string name;
    if (!code.empty() && TryGetTranslation(ApplicationNameTerm, name, &code)) return name;
    return settings_.ProductName;
}

void LocalizationTables::ImportSpreadsheet(LanguageSource& source, bool force) {
    Log::Info(kTag + "Spreadsheet import of " + source.Name() + (force ? " (forced)" : "") +
              ": no spreadsheet service here; the loaded texts stay");
    // The error is not empty, which tells listeners that no new data arrived; force changes the
    // log line only.
    source.ReportSpreadsheetUpdate({source.Name(), "no spreadsheet service"});
}

std::optional<std::chrono::system_clock::time_point> LocalizationTables::LastUpdate(
    const LanguageSource& source) const {
    if (!settings_.Preferences) return std::nullopt;
    // SetLastUpdate has to build the same key, from PreferenceName and not Name, or stored dates
    // are no longer found.
    const std::string key = LastUpdatePreferencePrefix + source.PreferenceName();
    if (!settings_.Preferences->HasKey(key)) return std::nullopt;
    return ParseDate(settings_.Preferences->GetString(key));
}

void LocalizationTables::SetLastUpdate(const LanguageSource& source,
                                       std::chrono::system_clock::time_point time) {
    if (!settings_.Preferences) return;
    settings_.Preferences->SetString(LastUpdatePreferencePrefix + source.PreferenceName(),
                                     FormatDate(time));
    settings_.Preferences->Flush();
}

void LocalizationTables::ReportOnce(LogLevel level, const std::string& term,
                                    const std::string& line) const {
    // A term is reported again once the current language changes. Neither level nor line is part
    // of the key, so a second, different fault of the same term under the same current language is
    // not logged.
    if (reported_.insert(currentCode_ + '\n' + term).second) Log::Write(level, kTag + line);
}

}  // namespace Platform::Localization
