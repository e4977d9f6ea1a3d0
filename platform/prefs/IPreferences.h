#pragma once

#include <string>

namespace Platform {

// Small values a program keeps between runs (switches, volumes, the chosen language), by key.
// A value has one kind: reading it as another kind gives the default. Changes stay in memory
// until Flush.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = {}) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Writes pending changes; false (and logged) when they could not be stored, in which
    // case they stay pending and the stored data is as it was.
    virtual bool Flush() = 0;
};

}  // namespace Platform
