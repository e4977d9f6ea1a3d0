#pragma once

#include <cstdint>
#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"
#include "services/promotion/PromotionSettings.h"

namespace ZazeZode::Modules::TWGames {

// The promotion's config, design data read from "configs/tw_games_config.json": the switch,
// the time-out of the list and of each icon, and how long an icon counts as fresh. The list
// addresses are deployment settings, never read from or written to the text.
class TWGamesConfig final : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGamesConfig, "ZazeZode.Modules.TWGames")

public:
    static constexpr const char* ConfigKey = "tw_games_config";

    explicit TWGamesConfig(PromotionSettings settings = {})
        : BaseConfig(ConfigKey), settings_(std::move(settings)) {}

    bool Enabled = false;
    // Seconds.
    std::int32_t TimeoutLoadIcon = 5;
    // Seconds.
    std::int64_t TimeToLive = 0;

    const std::string& AndroidUrl() const { return settings_.AndroidUrl; }
    const std::string& IOSUrl() const { return settings_.IOSUrl; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Enabled", Enabled)("TimeoutLoadIcon", TimeoutLoadIcon)("TimeToLive", TimeToLive);
    }

private:
    PromotionSettings settings_;
};

}  // namespace ZazeZode::Modules::TWGames
