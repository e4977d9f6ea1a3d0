/*
 * Keeps several player states in one 32-bit number and combines them through integer casts, since
 * a scoped enum has no bit operators of its own.
 */
#pragma once

#include <cstdint>

namespace ZazeZode::Core {

// Flags of a lobby player's state (there is no 8).
enum class PlayerStatus : std::int32_t {
    None = 0,
    InLobby = 1,
    ReadyInLobby = 2,
    ReadyInGame = 4,
    LoadedInGame = 16,
};

struct PlayerStatusExtensions {
    // InLobby plus ReadyInLobby gives 1 | 2 = 3; adding a flag twice changes nothing.
    static PlayerStatus Add(PlayerStatus status, PlayerStatus toAdd) {
        return static_cast<PlayerStatus>(static_cast<std::int32_t>(status) |
                                         static_cast<std::int32_t>(toAdd));
    }
    // Taking ReadyInLobby from 3 leaves 1; removing an unset flag has no effect.
    static PlayerStatus Remove(PlayerStatus status, PlayerStatus toAdd) {
        return static_cast<PlayerStatus>(static_cast<std::int32_t>(status) &
                                         ~static_cast<std::int32_t>(toAdd));
    }
};

}  // namespace ZazeZode::Core
