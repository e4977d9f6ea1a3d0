#pragma once

#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Settings {

// One predefined player icon.
struct PlayerIconViewItem {
    Platform::AssetReference Icon;

    void VisitFields(Platform::JsonFields& fields) { fields("Icon", Icon); }
};

class IPlayerIconsViewConfig {
public:
    virtual ~IPlayerIconsViewConfig() = default;
    virtual const std::vector<PlayerIconViewItem>& PredefinedIcons() const = 0;
};

}  // namespace ZazeZode::Modules::Settings
