#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/TypeName.h"
#include "ui/screens/ScreenOrdersConfig.h"

namespace ZazeZode::UI {

// The game's orders: the default ones and its own, stacked by one index of titles.
class ScreenOrdersOverrideConfig : public ScreenOrdersConfig {
    BUNKER_TYPE("ZazeZode.UI", ScreenOrdersOverrideConfig, "ZazeZode.UI")

public:
    explicit ScreenOrdersOverrideConfig(std::string configName = "ScreenOrdersOverrideConfig")
        : ScreenOrdersConfig(std::move(configName)) {}

    std::shared_ptr<const ScreenOrdersConfig> defaultConfig;
    std::string keysClassName = "GameOrderKeys";
    std::shared_ptr<const Platform::Prefab> alternativeOrderTemplate;
    std::vector<OrderElement> alternativeOrders;
    std::vector<std::string> fullOrdersIndexing;

    std::shared_ptr<const Platform::Prefab> OrderTemplate() const override;
    // The default config's, unless this one has a template of its own.
    Platform::AssetReference OrderTemplateAddress() const override;
    // A new list on every call; none (logged) when the default config is this one.
    std::optional<std::vector<OrderElement>> Orders() const override;
    std::string KeysClassName() const override { return keysClassName; }

    static const OrderElement* FindInOrders(
        const std::string& title, const std::vector<const std::vector<OrderElement>*>& lists);
    static bool HasInOrders(const std::string& title,
                            const std::vector<const std::vector<OrderElement>*>& lists) {
        return FindInOrders(title, lists) != nullptr;
    }

    // Keeps the index consistent after the lists changed; an editing step.
    void OnOrdersChanged();

private:
    bool IsRecursive() const;
};

}  // namespace ZazeZode::UI
