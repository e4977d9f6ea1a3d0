#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/lobby/ILobbySettings.h"
#include "core/contracts/lobby/ILobbyWrapper.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Core {

// A lobby's shared data: its settings (as JSON with a type name), whether the players are in
// the game, and the connection data. Setters chain; Apply publishes.
class LobbyInfo {
public:
    LobbyInfo() = default;
    explicit LobbyInfo(std::shared_ptr<ILobbySettings> settings) : Settings(std::move(settings)) {}

    std::shared_ptr<ILobbyWrapper> Lobby;
    std::shared_ptr<ILobbySettings> Settings;
    std::optional<std::string> ConnectionData;
    bool PlayersInGame = false;
    bool IsLocked = false;

    Platform::Observable<LobbyInfo*> OnDataChanged() const { return onDataChanged_.AsObservable(); }

    // Reads the lobby's data map. Throws std::out_of_range when "Settings" or
    // "PlayersInGame" is missing, Platform::JsonError when the settings do not read.
    void SetLobby(std::shared_ptr<ILobbyWrapper> lobby);
    std::map<std::string, std::string> GetLobbyData() const;

    LobbyInfo& ApplySettings(std::shared_ptr<ILobbySettings> settings);
    LobbyInfo& SetInGameValue(bool inGame);
    LobbyInfo& SetConnectionData(std::string connectionData);
    LobbyInfo& SetLobbyLocked(bool locked);
    void Apply() { onDataChanged_.OnNext(this); }

    // The settings with their type name; only LobbySettings is known.
    static std::string SerializeSettings(const ILobbySettings& settings);
    static std::shared_ptr<ILobbySettings> DeserializeSettings(const std::string& text);

private:
    Platform::Subject<LobbyInfo*> onDataChanged_;
};

}  // namespace ZazeZode::Core
