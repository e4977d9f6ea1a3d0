#include "ui/localization/LocalizationPackageAdapter.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/async/WaitUntil.h"
#include "platform/localization/RightToLeftText.h"
#include "platform/log/Log.h"
#include "platform/reactive/Disposable.h"

namespace ZazeZode::Modules::Localization {

namespace {

const std::string kTag = Platform::LogTag("LocalizationPackageAdapter");

using Platform::Localization::LanguageSource;
using Platform::Localization::UpdateFrequency;

constexpr std::array<std::string_view, 10> kParameterNames = {"0", "1", "2", "3", "4",
                                                              "5", "6", "7", "8", "9"};

}  // namespace

LocalizationPackageAdapter::LocalizationPackageAdapter(
    Platform::Localization::LocalizationTablesSettings settings)
    : settings_(std::move(settings)) {}

Platform::Task<> LocalizationPackageAdapter::InitAsync(
    std::shared_ptr<Core::BaseLocalizationModuleConfig> config) {
    config_ = std::move(config);
    TryInitialize();
    co_return;
}

void LocalizationPackageAdapter::TryInitialize() {
    if (tables_ || !config_) return;
    auto tables = std::make_unique<Platform::Localization::LocalizationTables>(settings_);
    tables->SetSources(config_->SourceNames());
    parameters_ = std::make_unique<Platform::Localization::LocalizationParameters>();
    term_ = std::make_unique<Platform::Localization::LocalizedText>(*tables, *parameters_);
    tables_ = std::move(tables);
}

std::string LocalizationPackageAdapter::CurrentLanguageCode() const {
    return tables_ ? tables_->CurrentLanguageCode() : std::string();
}

void LocalizationPackageAdapter::SetCurrentLanguageCode(const std::string& code) {
    TryInitialize();
    if (tables_) tables_->SetCurrentLanguageCode(code);
}

std::string LocalizationPackageAdapter::Get(const std::string& key,
                                            Core::TermModification modification,
                                            const std::optional<std::string>& language,
                                            const std::vector<std::string>& parameters) {
    TryInitialize();
    if (!tables_) {
        if (!reportedNotStarted_) {
            reportedNotStarted_ = true;
            Platform::Log::Warning(kTag + "Lookup of \"" + key + "\" before the tables started");
        }
        return {};
    }
    // The explicit language serves this lookup only, so the current one never changes.
    const std::string* override = language ? &*language : nullptr;
    term_->ClearText();
    parameters_->Clear();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i < kParameterNames.size()) {
            parameters_->SetParameterValue(kParameterNames[i], parameters[i]);
        } else {
            parameters_->SetParameterValue(std::to_string(i), parameters[i]);
        }
    }
    term_->PrimaryTermModifier = static_cast<Platform::Localization::TextModifier>(modification);
    term_->SetTerm(key, override);
    std::string text = term_->Text();
    if (IsTermRTL(key)) text = Platform::Localization::RightToLeftText::Fix(text);
    return text;
}

std::string LocalizationPackageAdapter::Get(
    const std::string& key, Core::TermModification modification,
    const std::optional<std::string>& language,
    const std::optional<std::vector<std::int64_t>>& parameters) {
    numberTexts_.clear();
    if (parameters) {
        for (std::int64_t value : *parameters) numberTexts_.push_back(std::to_string(value));
    }
    return Get(key, modification, language, numberTexts_);
}

bool LocalizationPackageAdapter::HasTranslation(const std::string& key) {
    TryInitialize();
    if (!tables_) return false;
    std::string text;
    return tables_->TryGetTranslation(key, text);
}

std::string LocalizationPackageAdapter::GetApplicationName(const std::string& language) {
    TryInitialize();
    if (!tables_) return settings_.ProductName;
    const std::string& name = language.empty() ? tables_->CurrentLanguage() : language;
    return tables_->GetAppName(tables_->GetLanguageCode(name).value_or(std::string()));
}

void LocalizationPackageAdapter::FixCurrentLanguage() {
    TryInitialize();
    if (!tables_ || tables_->Sources().empty()) return;
    const std::string current = tables_->CurrentLanguage();
    const auto& sources = tables_->Sources();
    const auto found = std::count_if(sources.begin(), sources.end(), [&](const auto& source) {
        return source->GetLanguageIndex(current, true, true) >= 0;
    });
    if (found == 0 || static_cast<std::size_t>(found) == sources.size()) return;
    for (const auto& language : sources.front()->Languages()) {
        if (language.Enabled) {
            Platform::Log::Info(kTag + "Language " + current + " is not in every source; using " +
                                language.Name);
            tables_->SetLanguageAndCode(language.Name, language.Code, false);
            return;
        }
    }
}

bool LocalizationPackageAdapter::CheckCanUpdateSource(const LanguageSource& source,
                                                      UpdateFrequency frequency) const {
    if (!tables_) return false;
    const auto last = tables_->LastUpdate(source);
    if (!last) return true;
    const double days =
        std::chrono::duration<double, std::ratio<86400>>(tables_->Now() - *last).count();
    switch (frequency) {
        case UpdateFrequency::Daily:
            return days >= 1.0;
        case UpdateFrequency::EveryOtherDay:
            return days >= 2.0;
        case UpdateFrequency::Weekly:
            return days >= 8.0;
        case UpdateFrequency::Monthly:
            return days >= 31.0;
        case UpdateFrequency::OnlyOnce:
            return false;
        case UpdateFrequency::Always:
        case UpdateFrequency::Never:
            break;
    }
    return true;
}

Platform::Task<> LocalizationPackageAdapter::UpdateLanguages(
    std::shared_ptr<LocalizationData> data) {
    TryInitialize();
    if (!tables_ || !data) co_return;
    std::vector<std::shared_ptr<LanguageSource>> selected;
    for (const auto& source : tables_->Sources()) {
        if (source->HasSpreadsheetLink() &&
            CheckCanUpdateSource(*source, data->LocalizationUpdateFrequency)) {
            selected.push_back(source);
        }
    }
    struct Progress {
        std::size_t reported = 0;
        std::vector<Platform::Disposable> subscriptions;
    };
    auto progress = std::make_shared<Progress>();
    const std::size_t expected = selected.size();
    for (const auto& source : selected) {
        progress->subscriptions.push_back(source->OnSpreadsheetUpdated().Subscribe(
            [progress, expected](const Platform::Localization::SpreadsheetUpdateReport& report) {
                if (!report.Error.empty()) {
                    Platform::Log::Warning(kTag + "Refresh of " + report.SourceName +
                                           " failed: " + report.Error);
                }
                if (++progress->reported == expected) {
                    // Moved out first: disposing may release this very handler.
                    auto subscriptions = std::move(progress->subscriptions);
                    for (auto& subscription : subscriptions) subscription.Dispose();
                }
            }));
        tables_->ImportSpreadsheet(*source, data->ForceUpdateLocalization);
    }
    if (progress->reported < expected) {
        Platform::Task<bool> wait =
            Platform::WaitUntil([progress, expected] { return progress->reported >= expected; });
        co_await wait;
    }
}

bool LocalizationPackageAdapter::IsTermRTL(std::string_view term) {
    return std::find(RtlCodes.begin(), RtlCodes.end(), term) != RtlCodes.end();
}

std::vector<std::string> LocalizationPackageAdapter::GetActiveLanguageCodeList() {
    TryInitialize();
    std::optional<std::set<std::string>> common;
    if (tables_) {
        for (const auto& source : tables_->Sources()) {
            if (source->SpreadsheetName().find("Core") != std::string::npos) continue;
            std::set<std::string> codes;
            for (const auto& language : source->Languages()) {
                if (language.Enabled && !language.Code.empty()) codes.insert(language.Code);
            }
            if (!common) {
                common = std::move(codes);
            } else {
                std::set<std::string> both;
                std::set_intersection(common->begin(), common->end(), codes.begin(), codes.end(),
                                      std::inserter(both, both.begin()));
                common = std::move(both);
            }
        }
    }
    return common ? std::vector<std::string>(common->begin(), common->end())
                  : std::vector<std::string>();
}

Platform::Observable<void> LocalizationPackageAdapter::OnLocalizeEvent() {
    TryInitialize();
    return tables_ ? tables_->OnLocalizeEvent() : Platform::Observable<void>();
}

}  // namespace ZazeZode::Modules::Localization
