#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

// A user profile built from attribute updates; the later update of an attribute wins.
class UserProfile {
public:
    void ApplyName(std::string name) { Apply("name", std::move(name)); }

    // (attribute, value) in the order first applied.
    const std::vector<std::pair<std::string, std::string>>& Attributes() const {
        return attributes_;
    }

private:
    void Apply(const std::string& attribute, std::string value) {
        for (auto& [name, current] : attributes_) {
            if (name == attribute) {
                current = std::move(value);
                return;
            }
        }
        attributes_.emplace_back(attribute, std::move(value));
    }

    std::vector<std::pair<std::string, std::string>> attributes_;
};

}  // namespace Platform
