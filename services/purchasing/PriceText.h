#pragma once
// The number inside a store's price text ("US$ 4.99", "1 299,00 ₽"): where it is and what it
// reads. A digit is any character of the Unicode number categories; the text around the
// number (currency symbol, code, spaces) is left as it is.

#include <optional>
#include <string>
#include <string_view>

namespace ZazeZode::Modules::Purchasing {

class PriceText {
public:
    // The text split around its number: from the first digit through the last one.
    struct Parts {
        std::string Before;
        std::string Number;
        std::string After;
    };

    // None when the text has no digit.
    static std::optional<Parts> Split(std::string_view text);

    // The number's value: the last separator followed by one or two digits is the decimal
    // point, every other separator (point, comma, space, apostrophe) only groups digits, so
    // "1,299.00" is 1299, "5,90" is 5.9 and "1.299" is 1299. 0 when nothing reads.
    static double Read(std::string_view number);
};

}  // namespace ZazeZode::Modules::Purchasing
