#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/configs/ConfigText.h"

namespace ZazeZode::Core {

// Where the configs manager takes its texts from.
class IConfigsModule {
public:
    virtual ~IConfigsModule() = default;

    // Throws when the texts cannot be read; the manager reports that as its failure.
    virtual std::vector<ConfigText> DefaultConfigs() const = 0;
    // The one text of that name, none when there is none; throws as DefaultConfigs does. By
    // default read from the whole list.
    virtual std::optional<std::string> DefaultConfig(std::string_view name) const {
        for (ConfigText& text : DefaultConfigs()) {
            if (text.Name == name) return std::move(text.Text);
        }
        return std::nullopt;
    }
};

}  // namespace ZazeZode::Core
