#pragma once

#include <cstdint>
#include <string>

#include "core/contracts/gameserver/ILocalPlayerInfo.h"
#include "services/gameserver/ServerPlayer.h"

namespace ZazeZode::Modules::GameServer {

// The installation's own player, with the private key the backend issued to it (a secret:
// never logged or exported) and the hard currency reported to the backend.
class LocalPlayer final : public ServerPlayer, public Core::ILocalPlayerInfo {
public:
    LocalPlayer() = default;
    // Made from a create answer: the id and the key, every other member at its default.
    LocalPlayer(std::string playerId, std::string privateKey);

    std::string PrivateKey() const override { return privateKey_; }
    double Hard() const override { return hard_; }

    void SetCustomData(const std::string& key, std::string value) override {
        customData_[key] = std::move(value);
    }
    void SetNick(std::string nick) override { nick_ = std::move(nick); }
    void SetIcon(std::int32_t type, std::int32_t id) override {
        icon_ = IconPlayerServerData(type, id);
    }
    void SetCountry(std::string country) override { country_ = std::move(country); }
    void SetGearScore(double score) override { gearScore_ = score; }
    void SetTimeUpdate(std::int64_t time) override { timeUpdate_ = time; }
    void SetRegistrationTime(std::int64_t time) override { registrationTime_ = time; }
    void SetCurrentTime(std::int64_t time) override { currentTime_ = time; }

    // Takes over a server copy of the same player; another player's copy throws
    // std::invalid_argument and changes nothing.
    void UpdateData(const ServerPlayer& data);

    void VisitFields(Platform::JsonFields& fields) override {
        ServerPlayer::VisitFields(fields);
        fields("privk", privateKey_)("Hard", hard_);
    }

private:
    std::string privateKey_;
    double hard_ = 0.0;
};

}  // namespace ZazeZode::Modules::GameServer
