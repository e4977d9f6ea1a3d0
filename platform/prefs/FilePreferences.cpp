#include "platform/prefs/FilePreferences.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("Preferences");

bool IsStoredKind(const JsonValue& value) {
    return value.is_string() || value.is_number();
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path path) : path_(std::move(path)) {
    if (!path_.empty()) {
        Load();
    }
}

void FilePreferences::Load() {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        return;
    }
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        damaged_ = true;
        Log::Error(kTag + "Cannot read " + path_.string() + "; using defaults");
        return;
    }
    JsonValue parsed;
    try {
        parsed = JsonText::Parse(text.str());
    } catch (const JsonError& failure) {
        damaged_ = true;
        Log::Error(kTag + "Damaged file " + path_.string() + " (" + failure.what() +
                   "); using defaults");
        return;
    }
    if (!parsed.is_object()) {
        damaged_ = true;
        Log::Error(kTag + "Damaged file " + path_.string() + " (not an object); using defaults");
        return;
    }
    for (auto& [key, value] : parsed.items()) {
        if (IsStoredKind(value)) {
            values_[key] = value;
        } else {
            Log::Warning(kTag + "Ignored the value of \"" + key + "\": not a string or number");
        }
    }
}

std::string FilePreferences::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
}

int FilePreferences::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (found->is_number_integer() && !found->is_number_unsigned()) {
        const auto value = found->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    } else if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
    }
    return defaultValue;
}

float FilePreferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number()) return defaultValue;
    return found->get<float>();
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    Set(key, JsonText::StringValue(value));
}

void FilePreferences::SetInt(const std::string& key, int value) {
    Set(key, JsonValue(value));
}

void FilePreferences::SetFloat(const std::string& key, float value) {
    // JSON has no number for these; a stored name would read back as a string.
    if (!std::isfinite(value)) {
        Log::Warning(kTag + "Ignored a float for \"" + key + "\" that is not a finite number");
        return;
    }
    Set(key, JsonText::FloatValue(value));
}

void FilePreferences::Set(const std::string& key, JsonValue value) {
    JsonValue& slot = values_[key];
    // Same kind and value: nothing to write. Kinds matter (1 and 1.0 compare equal).
    if (slot.type() == value.type() && slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

bool FilePreferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void FilePreferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void FilePreferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_ = JsonValue::object();
}

bool FilePreferences::Flush() {
    if (!dirty_) return true;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    // The damaged text may still be worth recovering by hand.
    if (damaged_ && !AtomicFile::KeepCopy(path_, ".damaged", error)) {
        Log::Warning(kTag + "Could not keep a copy of the damaged file: " + error);
    }
    if (!AtomicFile::Write(path_, JsonText::Dump(values_, 2), error)) {
        Log::Error(kTag + "Not saved: " + error);
        return false;
    }
    dirty_ = false;
    damaged_ = false;
    return true;
}

}  // namespace Platform
