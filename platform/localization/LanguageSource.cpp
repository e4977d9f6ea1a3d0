#include "platform/localization/LanguageSource.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"

namespace Platform::Localization {

namespace {

std::string_view WithoutRegion(std::string_view name) {
    const std::size_t open = name.find(" (");
    return open == std::string_view::npos ? name : name.substr(0, open);
}

std::string TextMember(const JsonValue& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw std::runtime_error(where + ": \"" + key + "\" is not a text");
    return found->get<std::string>();
}

}  // namespace

std::shared_ptr<LanguageSource> LanguageSource::Load(const std::filesystem::path& file,
                                                     std::string name) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return FromJson(text.str(), std::move(name));
    } catch (const std::exception& failure) {
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

std::shared_ptr<LanguageSource> LanguageSource::FromJson(std::string_view text, std::string name) {
    const JsonValue root = JsonText::Parse(text);
    if (!root.is_object()) throw std::runtime_error("not an object");
    auto source = std::make_shared<LanguageSource>();
    source->name_ = std::move(name);
    source->spreadsheetName_ = TextMember(root, "spreadsheet", "source");
    source->spreadsheetLink_ = TextMember(root, "spreadsheet_link", "source");

    std::unordered_map<std::string, std::size_t> columns;
    if (const auto languages = root.find("languages"); languages != root.end()) {
        if (!languages->is_array()) throw std::runtime_error("\"languages\" is not a list");
        for (const JsonValue& entry : *languages) {
            if (!entry.is_object()) throw std::runtime_error("a language is not an object");
            LanguageData language;
            language.Name = TextMember(entry, "name", "language");
            language.Code = TextMember(entry, "code", "language");
            if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
                if (!enabled->is_boolean())
                    throw std::runtime_error("\"enabled\" of " + language.Name + " is not a bool");
                language.Enabled = enabled->get<bool>();
            }
            columns.emplace(language.Code, source->languages_.size());
            source->languages_.push_back(std::move(language));
        }
    }
    if (const auto terms = root.find("terms"); terms != root.end()) {
        if (!terms->is_object()) throw std::runtime_error("\"terms\" is not an object");
        for (const auto& [term, texts] : terms->items()) {
            if (!texts.is_object())
                throw std::runtime_error("term " + term + " is not an object of texts");
            std::vector<std::string> row(source->languages_.size());
            for (const auto& [code, value] : texts.items()) {
                const auto column = columns.find(code);
                if (column == columns.end()) continue;  // a language this table does not offer
                if (!value.is_string())
                    throw std::runtime_error("term " + term + " in " + code + " is not a text");
                row[column->second] = value.get<std::string>();
            }
            source->terms_.insert_or_assign(term, std::move(row));
        }
    }
    return source;
}

int LanguageSource::GetLanguageIndex(std::string_view name, bool ignoreRegion,
                                     bool skipDisabled) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (skipDisabled && !languages_[i].Enabled) continue;
        if (languages_[i].Name == name) return static_cast<int>(i);
    }
    if (!ignoreRegion) return -1;
    const std::string_view bare = WithoutRegion(name);
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (skipDisabled && !languages_[i].Enabled) continue;
        if (WithoutRegion(languages_[i].Name) == bare) return static_cast<int>(i);
    }
    return -1;
}

int LanguageSource::GetLanguageIndexFromCode(std::string_view code, bool skipDisabled) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (skipDisabled && !languages_[i].Enabled) continue;
        if (languages_[i].Code == code) return static_cast<int>(i);
    }
    return -1;
}

const std::vector<std::string>* LanguageSource::FindTerm(const std::string& term) const {
    const auto found = terms_.find(term);
    return found == terms_.end() ? nullptr : &found->second;
}

}  // namespace Platform::Localization
