#pragma once

#include <vector>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"
#include "ui/settings/IPlayerIconsViewConfig.h"

namespace ZazeZode::Modules::Settings {

// The icons a player may pick for the profile.
class PlayerIconsViewConfig final : public Core::BaseConfig, public IPlayerIconsViewConfig {
    BUNKER_TYPE("ZazeZode.Modules.Settings", PlayerIconsViewConfig, "ZazeZode.Modules")

public:
    using BaseConfig::BaseConfig;

    const std::vector<PlayerIconViewItem>& PredefinedIcons() const override {
        return predefinedIcons_;
    }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("predefinedIcons", predefinedIcons_);
    }

private:
    std::vector<PlayerIconViewItem> predefinedIcons_;
};

}  // namespace ZazeZode::Modules::Settings
