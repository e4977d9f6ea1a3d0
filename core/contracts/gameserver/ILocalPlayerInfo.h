#pragma once

#include <cstdint>
#include <string>

#include "core/contracts/gameserver/IServerPlayerInfo.h"

namespace ZazeZode::Core {

// The installation's own player on the game backend, with the secret the backend issued to
// it. The setters change the record only: the owner marks its state changed.
class ILocalPlayerInfo : public virtual IServerPlayerInfo {
public:
    // A secret: never logged, shown or exported.
    virtual std::string PrivateKey() const = 0;
    virtual double Hard() const = 0;

    virtual void SetCustomData(const std::string& key, std::string value) = 0;
    virtual void SetNick(std::string nick) = 0;
    virtual void SetIcon(std::int32_t type, std::int32_t id) = 0;
    virtual void SetCountry(std::string country) = 0;
    virtual void SetGearScore(double score) = 0;
    virtual void SetTimeUpdate(std::int64_t time) = 0;
    virtual void SetRegistrationTime(std::int64_t time) = 0;
    virtual void SetCurrentTime(std::int64_t time) = 0;
};

}  // namespace ZazeZode::Core
