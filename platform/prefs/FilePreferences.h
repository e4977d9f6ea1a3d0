#pragma once
// Stored preferences in one JSON file in the data folder ("prefs.json"): strings, integers
// and floats by key. Written atomically: a temporary sibling is written, flushed to disk and
// renamed over the file, so a crash leaves the old file or the new one, never a mix.
// A damaged file is reported and the defaults are used; it stays untouched until the next
// successful write, which first keeps a copy of it beside ("prefs.json.damaged").
// Leaves out: encryption, several processes sharing one file. With no path the values live
// in memory only (tools and tests).

#include <filesystem>
#include <string>

#include "platform/json/JsonValue.h"
#include "platform/prefs/IPreferences.h"

namespace Platform {

class FilePreferences final : public IPreferences {
public:
    static constexpr const char* FileName = "prefs.json";

    // Reads the file when it exists.
    explicit FilePreferences(std::filesystem::path path = {});
    static FilePreferences InDataFolder(const std::filesystem::path& dataDir) {
        return FilePreferences(dataDir / FileName);
    }

    std::string GetString(const std::string& key,
                          const std::string& defaultValue = {}) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    bool Flush() override;

    const std::filesystem::path& Path() const { return path_; }
    bool HasPendingChanges() const { return dirty_; }
    // True when the file existed but could not be read as preferences.
    bool LoadedDamagedFile() const { return damaged_; }

private:
    void Load();
    void Set(const std::string& key, JsonValue value);

    std::filesystem::path path_;
    JsonValue values_ = JsonValue::object();
    bool dirty_ = false;
    bool damaged_ = false;
};

}  // namespace Platform
