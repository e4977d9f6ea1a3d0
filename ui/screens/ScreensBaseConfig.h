#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/keys/ScreenKey.h"
#include "ui/screens/ScreenElement.h"
#include "ui/screens/ScreenOrdersConfig.h"

namespace ZazeZode::UI {

// A group of screens and the order config their order keys refer to.
class ScreensBaseConfig : public Core::BaseConfig {
public:
    using BaseConfig::BaseConfig;

    std::string ConfigGroup() const override { return "Screens"; }

    virtual std::vector<std::shared_ptr<ScreenElement>> Screens() const = 0;
    virtual void SetScreens(std::vector<std::shared_ptr<ScreenElement>> screens) = 0;
    virtual std::shared_ptr<const ScreenOrdersConfig> OrdersConfig() const = 0;
    virtual void SetOrdersConfig(std::shared_ptr<const ScreenOrdersConfig> config) = 0;

    // The first screen with the key, or null.
    virtual std::shared_ptr<ScreenElement> GetScreenElementByKey(const Core::ScreenKey& key) const;
};

}  // namespace ZazeZode::UI
