#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AssetReference.h"
#include "ui/settings/ILanguageFlagViewData.h"

namespace ZazeZode::Modules::Settings {

// Country flags by language code, for the player-profile screens.
class ICountriesViewConfig {
public:
    virtual ~ICountriesViewConfig() = default;
    virtual const Platform::AssetReference& DefaultFlag() const = 0;
    virtual std::vector<const ILanguageFlagViewData*> Datas() const = 0;
    virtual const std::unordered_map<std::string, const ILanguageFlagViewData*>& DataDict()
        const = 0;
};

}  // namespace ZazeZode::Modules::Settings
