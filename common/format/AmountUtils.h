#pragma once
// Amounts as short display texts with thousand-step suffixes (1.5k, 12.25M): the one place
// where amounts get their suffix and their two-decimal rounding.
//
// The suffix list in force is the built-in one (BaseMultipliers split at '|', entry i for
// 1000^i) until SetupMultipliersFromString configures another; it is process-wide, and
// replacing it is safe while other threads format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZazeZode::Common {

class AmountUtils {
public:
    static constexpr std::string_view BaseMultipliers =
        "|k|M|G|T|P|E|Z|Y|kY|MY|GY|TY|PY|EY|ZY|YY|kYY|MYY|GYY|TYY|PYY|EYY|ZYY|YYY";
    static constexpr std::string_view DefaultFormat = "{0:0.##}{1}";
    static constexpr std::string_view DefaultFormatWithSign = "{0:+#.##;-#.##;0}{1}";

    using Multipliers = std::vector<std::string>;

    // An empty text leaves the list as it was.
    static void SetupMultipliersFromString(std::string_view text);

    // Below 1000 the amount is written unscaled (whole when truncating); from 1000 up it is
    // divided by 1000^i for the largest suffix i that fits and keeps two decimals. No format
    // means DefaultFormat; another composite format gets {0} = the number, {1} = the suffix.
    // Not-a-number and infinities are written unscaled with no suffix.
    static std::string ToPrettyString(double amount, bool truncate = false,
                                      std::optional<std::string_view> format = std::nullopt,
                                      bool useDefaultMultipliers = false);
    static std::string ToPrettyString(float amount, bool truncate = false,
                                      std::optional<std::string_view> format = std::nullopt,
                                      bool useDefaultMultipliers = false) {
        return ToPrettyString(static_cast<double>(amount), truncate, format, useDefaultMultipliers);
    }
    static std::string ToPrettyString(std::int32_t amount, bool truncate = false,
                                      std::optional<std::string_view> format = std::nullopt,
                                      bool useDefaultMultipliers = false) {
        return ToPrettyString(static_cast<double>(amount), truncate, format, useDefaultMultipliers);
    }
    static std::string ToPrettyString(std::int64_t amount, bool truncate = false,
                                      std::optional<std::string_view> format = std::nullopt,
                                      bool useDefaultMultipliers = false) {
        return ToPrettyString(static_cast<double>(amount), truncate, format, useDefaultMultipliers);
    }

    static std::string FormatAmount(double amount, std::string_view suffix,
                                    std::string_view format);

    // The built-in list when asked for it or while none is configured, else the configured one.
    // Lists live until the process ends, so the reference stays valid after a replacement.
    static const Multipliers& GetMultipliers(bool useDefaultMultipliers);
};

}  // namespace ZazeZode::Common
