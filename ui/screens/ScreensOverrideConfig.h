#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/TypeName.h"
#include "ui/screens/ScreensBaseConfig.h"

namespace ZazeZode::UI {

// A default screen config with some of its screens replaced or added: the override screens
// first, then every default screen whose key none of them has.
class ScreensOverrideConfig : public ScreensBaseConfig {
    BUNKER_TYPE("ZazeZode.UI", ScreensOverrideConfig, "ZazeZode.UI")

public:
    explicit ScreensOverrideConfig(std::string configName = "ScreensOverrideConfig")
        : ScreensBaseConfig(std::move(configName)) {}

    std::shared_ptr<const ScreensBaseConfig> defaultConfig;
    std::vector<std::shared_ptr<ScreenElement>> OverrideScreens;

    // A new list on every call; the override screens alone (logged) when the default config
    // is this one.
    std::vector<std::shared_ptr<ScreenElement>> Screens() const override;
    // Setting has no effect: the lists come from the two configs.
    void SetScreens(std::vector<std::shared_ptr<ScreenElement>> /*screens*/) override {}
    std::shared_ptr<const ScreenOrdersConfig> OrdersConfig() const override;
    void SetOrdersConfig(std::shared_ptr<const ScreenOrdersConfig> /*config*/) override {}

private:
    bool IsRecursive() const;
};

}  // namespace ZazeZode::UI
