#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/TypeName.h"
#include "ui/screens/ScreenOrdersConfig.h"

namespace ZazeZode::UI {

// The framework's own orders.
class ScreenOrdersDefaultConfig : public ScreenOrdersConfig {
    BUNKER_TYPE("ZazeZode.UI", ScreenOrdersDefaultConfig, "ZazeZode.UI")

public:
    explicit ScreenOrdersDefaultConfig(std::string configName = "ScreenOrdersDefaultConfig")
        : ScreenOrdersConfig(std::move(configName)) {}

    std::vector<OrderElement> orders;
    std::shared_ptr<const Platform::Prefab> orderTemplate;
    Platform::AssetReference orderTemplateAddress;
    std::string keysClassName = "CoreOrderKeys";

    std::shared_ptr<const Platform::Prefab> OrderTemplate() const override { return orderTemplate; }
    Platform::AssetReference OrderTemplateAddress() const override { return orderTemplateAddress; }
    std::optional<std::vector<OrderElement>> Orders() const override { return orders; }
    std::string KeysClassName() const override { return keysClassName; }
};

}  // namespace ZazeZode::UI
