#pragma once

#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Settings {

// The build's own support links, used where "core_defaults" leaves a field empty.
struct CoreBuildDefaults {
    std::string VKSupportLink = "https://vk.com/bunker_game";
    std::string SupportMail = "support@bunker-game.example";
    std::string DiscordLink = "https://discord.gg/bunker";
    std::string ProductName = "Bunker";
};

// Support links and mail of the settings screen, from "core_defaults".
class CoreDefaultsConfig final : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Modules.Settings", CoreDefaultsConfig, "ZazeZode.Modules")

public:
    static constexpr const char* ConfigKey = "core_defaults";

    explicit CoreDefaultsConfig(CoreBuildDefaults defaults = {})
        : BaseConfig(ConfigKey), defaults_(std::move(defaults)) {}

    bool Required() const override { return true; }

    // Fills the empty fields from the build's defaults.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        CheckConfig();
        co_return Common::Utils::AsyncResult<>();
    }
    void CheckConfig();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("vk_support_link", VKSupportLink);
        fields("support_mail", SupportMail);
        fields("support_mail_subject", SupportMailSubject);
        fields("discord_link", DiscordLink);
    }

    std::string VKSupportLink;
    std::string SupportMail;
    std::string SupportMailSubject;
    std::string DiscordLink;

private:
    CoreBuildDefaults defaults_;
};

}  // namespace ZazeZode::Modules::Settings
