/*
 * Builds the local player from a create answer and later copies a server version of the same
 * player over it. The private key and the hard currency are not part of that copy and keep their
 * values.
 */
#include "services/gameserver/LocalPlayer.h"

#include <stdexcept>
#include <utility>

namespace ZazeZode::Modules::GameServer {

LocalPlayer::LocalPlayer(std::string playerId, std::string privateKey)
    : privateKey_(std::move(privateKey)) {
    playerId_ = std::move(playerId);
}

void LocalPlayer::UpdateData(const ServerPlayer& data) {
    // Checked before the first assignment, so a mismatch leaves the player untouched.
    if (!IsSamePlayer(data)) {
        throw std::invalid_argument("PlayerId " + PlayerId() + " != data.PlayerId " +
                                    data.PlayerId());
    }
    // An empty nick gets a stand-by name from the id: player 42 becomes "player_42".
    nick_ = data.Nick().empty() ? "player_" + PlayerId() : data.Nick();
    icon_ = IconPlayerServerData(data.Icon().Type(), data.Icon().Id());
    country_ = data.Country().empty() ? std::string(UnknownCountry) : data.Country();
    gearScore_ = data.GearScore();
    timeUpdate_ = data.TimeUpdate();
    registrationTime_ = data.RegistrationTime();
    currentTime_ = data.CurrentTime();
    // Merges by key: values from the server replace local ones, while keys it did not send stay.
    for (const auto& [key, value] : data.CustomData()) customData_[key] = value;
}

}  // namespace ZazeZode::Modules::GameServer
