/*
 * Holds one player's record, filled from JSON by VisitFields and read through the getters of a
 * shared interface. The fields are protected, so outside code can read them but only a derived
 * class can set them directly. The interface is inherited virtually, which lets a derived class
 * reach it by a second route and still have one copy.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/contracts/gameserver/IServerPlayerInfo.h"
#include "platform/json/JsonFields.h"
#include "services/gameserver/IconPlayerServerData.h"

namespace ZazeZode::Modules::GameServer {

// A player as the game backend answers it. Two records are the same player when their ids
// are equal. Changed only through LocalPlayer.
class ServerPlayer : public virtual Core::IServerPlayerInfo {
public:
    static constexpr const char* DefaultNick = "Player";
    static constexpr const char* UnknownCountry = "unk";

    std::string PlayerId() const override { return playerId_.value_or(std::string()); }
    std::string Nick() const override { return nick_; }
    std::string Country() const override { return country_; }
    const Core::IIconPlayerServerData& Icon() const override { return icon_; }
    double GearScore() const override { return gearScore_; }
    std::int64_t TimeUpdate() const override { return timeUpdate_; }
    std::int64_t RegistrationTime() const { return registrationTime_; }
    std::int64_t CurrentTime() const override { return currentTime_; }
    const std::map<std::string, std::string>& CustomData() const override { return customData_; }

    // Compares ids alone: nick, icon and score may differ between two records of one player.
    bool IsSamePlayer(const Core::IServerPlayerInfo& other) const {
        return PlayerId() == other.PlayerId();
    }

    // Three keys are easy to mix up: "time" fills registrationTime_, "curtime" fills currentTime_
    // and "time_update" fills timeUpdate_.
    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("player_id", playerId_)("nick", nick_)("country", country_)("icon", icon_);
        fields("score", gearScore_)("time_update", timeUpdate_)("time", registrationTime_);
        fields("curtime", currentTime_)("data", customData_);
    }

protected:
    // Empty until an id is set; PlayerId() then gives an empty string.
    std::optional<std::string> playerId_;
    std::string nick_ = DefaultNick;
    std::string country_ = UnknownCountry;
    IconPlayerServerData icon_;
    double gearScore_ = 0.0;
    std::int64_t timeUpdate_ = 0;
    std::int64_t registrationTime_ = 0;
    std::int64_t currentTime_ = 0;
    std::map<std::string, std::string> customData_;
};

}  // namespace ZazeZode::Modules::GameServer
