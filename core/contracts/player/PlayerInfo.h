/*
 * Keeps a player's shared fields together with a subject that announces them. The setters only
 * change fields and return the object, so several changes can be chained and published by a single
 * Apply, which hands subscribers a pointer to this same object.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/contracts/player/IPlayerWrapper.h"
#include "core/contracts/player/PlayerStatus.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Core {

// A lobby player's shared data. Setters chain; Apply publishes.
class PlayerInfo {
public:
    PlayerInfo() = default;
    // Leaves LobbyPlayer null and the status at None until they are set.
    PlayerInfo(std::string playerId, std::string playerName, std::uint64_t networkId)
        : PlayerId(std::move(playerId)), PlayerName(std::move(playerName)), NetworkId(networkId) {}

    std::shared_ptr<IPlayerWrapper> LobbyPlayer;
    std::string PlayerId;
    std::string PlayerName;
    // The Core:: prefix is needed because this member has the same name as its type and hides it
    // inside the class.
    Core::PlayerStatus PlayerStatus = Core::PlayerStatus::None;
    std::uint64_t NetworkId = 0;

    Platform::Observable<PlayerInfo*> OnDataChanged() const {
        return onDataChanged_.AsObservable();
    }

    // Throws std::out_of_range for a missing key, std::invalid_argument for a bad number.
    void SetLobbyPlayer(std::shared_ptr<IPlayerWrapper> player);
    // Omits PlayerId, which SetLobbyPlayer takes from the wrapper and not from the map.
    std::map<std::string, std::string> GetLobbyPlayerData() const;

    PlayerInfo& ChangePlayerName(std::string name);
    PlayerInfo& ChangePlayerStatus(Core::PlayerStatus status);
    PlayerInfo& ChangeNetworkId(std::uint64_t id);
    void Apply() { onDataChanged_.OnNext(this); }

private:
    Platform::Subject<PlayerInfo*> onDataChanged_;
};

}  // namespace ZazeZode::Core
