/*
 * Holds a lobby's name, player limit, two flags and password behind the read-only getters of
 * ILobbySettings. A record gets its values either from the full constructor or from VisitFields,
 * which binds each field of a default-built one to a JSON key. Values are kept as given, without
 * range checks.
 */
#pragma once

#include <string>
#include <utility>

#include "core/contracts/lobby/ILobbySettings.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// An immutable lobby settings record, compared by value.
class LobbySettings final : public ILobbySettings {
    BUNKER_TYPE("ZazeZode.Core", LobbySettings, "ZazeZode.Core")

public:
    // Gives the empty record that VisitFields then fills.
    LobbySettings() = default;
    LobbySettings(std::string lobbyName, int maxPlayers, bool isPrivate, bool isLocked,
                  std::string password)
        : lobbyName_(std::move(lobbyName)),
          maxPlayers_(maxPlayers),
          isPrivate_(isPrivate),
          isLocked_(isLocked),
          password_(std::move(password)) {}

    std::string LobbyName() const override { return lobbyName_; }
    int MaxPlayers() const override { return maxPlayers_; }
    bool IsPrivate() const override { return isPrivate_; }
    bool IsLocked() const override { return isLocked_; }
    std::string Password() const override { return password_; }

    // Reading fills a record under construction only; the record stays immutable for users.
    void VisitFields(Platform::JsonFields& fields) {
        // The quoted names are the keys of the JSON form, so renaming one stops text written under
        // the old key from filling this field.
        fields("LobbyName", lobbyName_);
        fields("MaxPlayers", maxPlayers_);
        fields("IsPrivate", isPrivate_);
        fields("IsLocked", isLocked_);
        fields("Password", password_);
    }

    // The password counts too: two records that differ in nothing else are unequal.
    bool operator==(const LobbySettings& other) const {
        return lobbyName_ == other.lobbyName_ && maxPlayers_ == other.maxPlayers_ &&
               isPrivate_ == other.isPrivate_ && isLocked_ == other.isLocked_ &&
               password_ == other.password_;
    }

private:
    std::string lobbyName_;
    int maxPlayers_ = 0;
    bool isPrivate_ = false;
    bool isLocked_ = false;
    std::string password_;
};

}  // namespace ZazeZode::Core
