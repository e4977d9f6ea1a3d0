/*
 * Binds one user's fields to their snake_case JSON keys and gives each a starting value, so a
 * default-built record is fully initialised.
 */
#pragma once

#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// The messenger host's user record.
struct TgUserInfo {
    int Id = 12345;
    std::string FirstName = "user";
    std::string LastName = "user";
    std::string Username = "user";
    std::string LanguageCode = "en";
    bool IsPremium = false;
    bool AllowsWriteToPm = false;
    std::string PhotoUrl = "none";

    void VisitFields(Platform::JsonFields& fields) {
        fields("id", Id);
        fields("first_name", FirstName);
        fields("last_name", LastName);
        fields("username", Username);
        fields("language_code", LanguageCode);
        fields("is_premium", IsPremium);
        fields("allows_write_to_pm", AllowsWriteToPm);
        fields("photo_url", PhotoUrl);
    }
    // Covers a newly added member by itself, while VisitFields needs a line written for it by
    // hand.
    bool operator==(const TgUserInfo&) const = default;
};

}  // namespace ZazeZode::Core
