/*
 * Converts a lobby's state to and from the string map that a lobby carries. SetLobby reads the map
 * into the members, and GetLobbyData builds a map from them under the same keys. The settings
 * travel as JSON text inside one entry, tagged with their type. The remaining setters change
 * members only and return the object for chaining.
 */
#include "core/contracts/lobby/LobbyInfo.h"

#include "core/contracts/lobby/LobbySettings.h"
#include "platform/json/Json.h"

namespace ZazeZode::Core {

namespace {

constexpr const char* kTypeMember = "$type";

}  // namespace

std::string LobbyInfo::SerializeSettings(const ILobbySettings& settings) {
    // Copying through the interface lets any ILobbySettings be written as a LobbySettings, the one
    // type DeserializeSettings accepts.
    LobbySettings record(settings.LobbyName(), settings.MaxPlayers(), settings.IsPrivate(),
                         settings.IsLocked(), settings.Password());
    Platform::JsonValue out = Platform::JsonValue::object();
    out[kTypeMember] = Platform::TypeNameOf<LobbySettings>().Tag();
    Platform::JsonValue fields = Platform::Json::ToValue(record);
    for (auto& [name, value] : fields.items()) out[name] = value;
    return Platform::Json::Serialize(out);
}

std::shared_ptr<ILobbySettings> LobbyInfo::DeserializeSettings(const std::string& text) {
    const Platform::JsonValue value = Platform::Json::Parse(text);
    if (!value.is_object()) throw Platform::JsonError("the settings are not an object");
    // Text without a tag is accepted; a tag of another type throws.
    if (const auto tag = value.find(kTypeMember);
        tag != value.end() && *tag != Platform::TypeNameOf<LobbySettings>().Tag()) {
        throw Platform::JsonError("unknown settings type " + tag->dump());
    }
    auto settings = std::make_shared<LobbySettings>();
    Platform::Json::Populate(*settings, value);
    return settings;
}

void LobbyInfo::SetLobby(std::shared_ptr<ILobbyWrapper> lobby) {
    Lobby = std::move(lobby);
    const std::map<std::string, std::string> data = Lobby->Data();
    // Settings and PlayersInGame must be present, as at() throws std::out_of_range otherwise;
    // ConnectionData may be absent and then becomes none.
    Settings = DeserializeSettings(data.at("Settings"));
    // Only the exact text "True", as GetLobbyData writes it, counts; "true" or "1" reads as false.
    PlayersInGame = data.at("PlayersInGame") == "True";
    const auto connection = data.find("ConnectionData");
    ConnectionData =
        connection == data.end() ? std::nullopt : std::optional<std::string>(connection->second);
}

std::map<std::string, std::string> LobbyInfo::GetLobbyData() const {
    std::map<std::string, std::string> data;
    if (Settings) data["Settings"] = SerializeSettings(*Settings);
    data["PlayersInGame"] = PlayersInGame ? "True" : "False";
    if (ConnectionData) data["ConnectionData"] = *ConnectionData;
    return data;
}

LobbyInfo& LobbyInfo::ApplySettings(std::shared_ptr<ILobbySettings> settings) {
    Settings = std::move(settings);
    return *this;
}

LobbyInfo& LobbyInfo::SetInGameValue(bool inGame) {
    PlayersInGame = inGame;
    return *this;
}

LobbyInfo& LobbyInfo::SetConnectionData(std::string connectionData) {
    ConnectionData = std::move(connectionData);
    return *this;
}

// Sets this object's own flag; the lock inside Settings and the map from GetLobbyData do not
// change.
LobbyInfo& LobbyInfo::SetLobbyLocked(bool locked) {
    IsLocked = locked;
    return *this;
}

}  // namespace ZazeZode::Core
