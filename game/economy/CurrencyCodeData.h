#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The "currency" member of a bonus code's payload: a currency by its name in CurrencyKeys
// ("Gold", "Hard", "RuneGreen"...) and the amount to add.
struct CurrencyCodeData {
    std::string CurrencyName;
    std::int32_t Value = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("name", CurrencyName);
        fields("value", Value);
    }
};

}  // namespace ZazeZode::Game
