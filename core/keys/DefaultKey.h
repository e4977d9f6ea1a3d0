#pragma once

#include <string>
#include <utility>

namespace ZazeZode::Core {

// A constant name with its key text, as the tools offer them for a new table.
class DefaultKey {
public:
    DefaultKey(std::string key, std::string value)
        : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& Key() const { return key_; }
    const std::string& Value() const { return value_; }

private:
    std::string key_;
    std::string value_;
};

}  // namespace ZazeZode::Core
