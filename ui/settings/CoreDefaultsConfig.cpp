#include "ui/settings/CoreDefaultsConfig.h"

namespace ZazeZode::Modules::Settings {

void CoreDefaultsConfig::CheckConfig() {
    if (VKSupportLink.empty()) VKSupportLink = defaults_.VKSupportLink;
    if (SupportMail.empty()) SupportMail = defaults_.SupportMail;
    if (SupportMailSubject.empty()) SupportMailSubject = defaults_.ProductName;
    if (DiscordLink.empty()) DiscordLink = defaults_.DiscordLink;
}

}  // namespace ZazeZode::Modules::Settings
