#pragma once
// Paths appended to a service's base address.

#include <string_view>

namespace ZazeZode::Common::Utils {

struct CommandKeys {
    static constexpr std::string_view VersionCheck = "version/check";
    static constexpr std::string_view AppCheck = "appcheck";
    static constexpr std::string_view RedeemCode = "code/use";
    static constexpr std::string_view PlayerCreate = "player/create";
    static constexpr std::string_view PlayerUpdate = "player/update";
    static constexpr std::string_view GetPlayers = "player/getByIds";
};

}  // namespace ZazeZode::Common::Utils
