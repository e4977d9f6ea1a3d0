/*
 * Binds the launch data's fields to their snake_case JSON keys, with the user as a nested record
 * that binds its own fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/contracts/player/TgUserInfo.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// The messenger host's launch data.
struct TgInitData {
    std::string QueryId = "none";
    TgUserInfo User;
    std::int64_t AuthDate = 0;
    std::string Signature = "none";
    std::string Hash = "none";

    void VisitFields(Platform::JsonFields& fields) {
        fields("query_id", QueryId);
        fields("user", User);
        fields("auth_date", AuthDate);
        fields("signature", Signature);
        fields("hash", Hash);
    }
    // Compares member by member, with User compared through its own operator==.
    bool operator==(const TgInitData&) const = default;
};

}  // namespace ZazeZode::Core
