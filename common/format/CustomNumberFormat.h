#pragma once
// The custom-pattern half of NumberFormat ("0.##", "+#.##;-#.##;0", "00", "#,##0"), kept
// apart from the standard letters.

#include <string>
#include <string_view>

#include "common/format/DecimalDigits.h"
#include "common/format/NumberCulture.h"

namespace ZazeZode::Common {

class CustomNumberFormat {
public:
    // `number` carries the digits the value's type allows (15 for doubles, 7 for floats,
    // all for integers); the pattern rounds them.
    static std::string Apply(const DecimalDigits& number, std::string_view pattern,
                             const NumberCulture& culture);
};

}  // namespace ZazeZode::Common
