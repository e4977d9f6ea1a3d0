#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/prefab/Prefab.h"
#include "ui/screens/OrderElement.h"

namespace ZazeZode::UI {

// The display layers of the screen system, lowest first, and the view that makes the canvas
// of one layer (a canvas with a canvas scaler): a template given directly, or else one loaded
// by address when the screen system starts.
class ScreenOrdersConfig : public Core::BaseConfig {
public:
    using BaseConfig::BaseConfig;

    std::string ConfigGroup() const override { return "Screens"; }

    virtual std::shared_ptr<const Platform::Prefab> OrderTemplate() const = 0;
    virtual Platform::AssetReference OrderTemplateAddress() const { return {}; }
    // None when the config cannot give its orders.
    virtual std::optional<std::vector<OrderElement>> Orders() const = 0;
    virtual std::string KeysClassName() const = 0;

    // Hands the order key table to the table generator; an editing step.
    void UpdateScriptFiles() const;
};

}  // namespace ZazeZode::UI
