#pragma once
// The symbols a number is written with. Invariant() is the culture every text of the game
// uses unless a caller says otherwise (a point before decimals, commas between thousands).

#include <string>

namespace ZazeZode::Common {

struct NumberCulture {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";
    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";

    static const NumberCulture& Invariant() {
        static const NumberCulture invariant;
        return invariant;
    }
};

}  // namespace ZazeZode::Common
