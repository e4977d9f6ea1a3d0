#pragma once
// One table of translations, loaded from "<folder>/<Name>.json":
//   {"spreadsheet": "Core", "spreadsheet_link": "",
//    "languages": [{"name": "English", "code": "en", "enabled": true}, ...],
//    "terms": {"TERM": {"en": "text", "ru": "текст"}}}
// "spreadsheet", "spreadsheet_link" and "enabled" are optional (no sheet, enabled). A term
// without a text for a language has none in it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/localization/LanguageData.h"
#include "platform/localization/SpreadsheetUpdateReport.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace Platform::Localization {

class LanguageSource {
public:
    // Throws std::runtime_error naming the file and the fault.
    static std::shared_ptr<LanguageSource> Load(const std::filesystem::path& file,
                                                std::string name);
    static std::shared_ptr<LanguageSource> FromJson(std::string_view text, std::string name);

    const std::string& Name() const { return name_; }
    // The key of the source's stored refresh date.
    const std::string& PreferenceName() const { return name_; }
    const std::string& SpreadsheetName() const { return spreadsheetName_; }
    const std::string& SpreadsheetLink() const { return spreadsheetLink_; }
    bool HasSpreadsheetLink() const { return !spreadsheetLink_.empty(); }
    const std::vector<LanguageData>& Languages() const { return languages_; }

    // -1 when missing. ignoreRegion matches "English (Canada)" with "English".
    int GetLanguageIndex(std::string_view name, bool ignoreRegion, bool skipDisabled) const;
    int GetLanguageIndexFromCode(std::string_view code, bool skipDisabled) const;

    // The texts of a term, one per language of this source (empty where none); null when
    // the source has no such term.
    const std::vector<std::string>* FindTerm(const std::string& term) const;

    Observable<SpreadsheetUpdateReport> OnSpreadsheetUpdated() const {
        return onSpreadsheetUpdated_.AsObservable();
    }
    void ReportSpreadsheetUpdate(const SpreadsheetUpdateReport& report) {
        onSpreadsheetUpdated_.OnNext(report);
    }

private:
    std::string name_;
    std::string spreadsheetName_;
    std::string spreadsheetLink_;
    std::vector<LanguageData> languages_;
    std::unordered_map<std::string, std::vector<std::string>> terms_;
    Subject<SpreadsheetUpdateReport> onSpreadsheetUpdated_;
};

}  // namespace Platform::Localization
