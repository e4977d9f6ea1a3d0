#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/TypeName.h"
#include "ui/screens/ScreensBaseConfig.h"

namespace ZazeZode::UI {

// A plain list of screens.
class ScreensConfig : public ScreensBaseConfig {
    BUNKER_TYPE("ZazeZode.UI", ScreensConfig, "ZazeZode.UI")

public:
    explicit ScreensConfig(std::string configName = "ScreensConfig")
        : ScreensBaseConfig(std::move(configName)) {}

    std::string KeysClassName = "ScreenKeys";

    std::vector<std::shared_ptr<ScreenElement>> Screens() const override { return screens_; }
    void SetScreens(std::vector<std::shared_ptr<ScreenElement>> screens) override {
        screens_ = std::move(screens);
    }
    std::shared_ptr<const ScreenOrdersConfig> OrdersConfig() const override {
        return ordersConfig_;
    }
    void SetOrdersConfig(std::shared_ptr<const ScreenOrdersConfig> config) override {
        ordersConfig_ = std::move(config);
    }

    // Editing steps: the screen key table, grouped by order title; and the list sorted by
    // the rank of each screen's order, then by name.
    void UpdateScriptFiles() const;
    void SortScreenList();

private:
    std::vector<std::shared_ptr<ScreenElement>> screens_;
    std::shared_ptr<const ScreenOrdersConfig> ordersConfig_;
};

}  // namespace ZazeZode::UI
