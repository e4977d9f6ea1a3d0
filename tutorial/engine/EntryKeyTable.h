#pragma once

#include <string>
#include <utility>

#include "core/keys/KeyGenerateData.h"

namespace ZazeZode::Modules::Tutorial {

// The key table of an entity config of K keys: a constant per entry, named by the entry's
// title and valued by its id. The entries are read when the generator asks.
template <Core::KeyKind K, class Config>
Core::KeyGenerateData EntryKeyTable(const Config& config, std::string className) {
    return Core::KeyGenerateData::For<K>(
        [&config] {
            Core::KeyGenerateData::ValuesDict values;
            for (const auto& entry : config.DataList()) {
                values.emplace_back(entry.Title(),
                                    entry.EntityData() ? entry.EntityData()->Id() : "");
            }
            return values;
        },
        std::move(className));
}

}  // namespace ZazeZode::Modules::Tutorial
