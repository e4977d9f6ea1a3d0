#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Services {

// The time service's answer: its time as decimal text and the signature over it.
struct TimeResult {
    std::optional<std::string> TimeText;
    // 32 hexadecimal digits of either case.
    std::string OutKey;

    // The time text is present and reads as a 64-bit integer.
    bool IsTimeValid() const { return Time().has_value(); }
    std::optional<std::int64_t> Time() const;

    void VisitFields(Platform::JsonFields& fields);
};

}  // namespace ZazeZode::Services
