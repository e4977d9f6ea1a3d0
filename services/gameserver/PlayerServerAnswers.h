/*
 * Maps JSON answers onto plain structs, each naming its own keys in VisitFields.
 */
#pragma once
// The game backend's answers to its three calls.

#include <string>
#include <vector>

#include "platform/json/JsonFields.h"
#include "services/gameserver/ServerPlayer.h"

namespace ZazeZode::Modules::GameServer {

struct CreatedPlayerServerData {
    std::string PlayerId;
    std::string PrivateKey;

    void VisitFields(Platform::JsonFields& fields) {
        fields("player_id", PlayerId)("privk", PrivateKey);
    }
};

// The "players" array becomes ServerPlayer records.
struct GetPlayersServerData {
    std::vector<ServerPlayer> Players;

    void VisitFields(Platform::JsonFields& fields) { fields("players", Players); }
};

// Visits no field, so nothing from the answer's body is kept.
struct UpdatePlayerServerData {
    void VisitFields(Platform::JsonFields&) {}
};

}  // namespace ZazeZode::Modules::GameServer
