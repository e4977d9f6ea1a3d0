#pragma once
// Text-level helpers of the JSON layer: valid UTF-8 for every string we write, the number
// forms (shortest round-trip text for floats, names for the non-finite values), parsing
// with a nesting limit, and writing text without ever failing on data.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace Platform {

class JsonText {
public:
    // Deeper texts are refused before parsing: copying or writing a document recurses.
    static constexpr std::size_t MaxDepth = 512;

    static bool IsValidUtf8(std::string_view text);
    // Each ill-formed sequence becomes U+FFFD.
    static std::string ToValidUtf8(std::string_view text);
    static JsonValue StringValue(const std::string& text);

    // Floats are written as the shortest decimal that reads back to the same float, so 0.1f
    // is written 0.1; not-a-number and the infinities as "NaN", "Infinity", "-Infinity".
    static JsonValue FloatValue(float value);
    static JsonValue DoubleValue(double value);
    // Reads one of the three names above; false for any other text.
    static bool NonFinite(std::string_view text, double& value);

    // Throws JsonError on text that is not one JSON value.
    static JsonValue Parse(std::string_view text);
    // Never throws: invalid UTF-8 left in a passed-through value is replaced.
    static std::string Dump(const JsonValue& value, int indent);
    // The form hand-written data takes: an object or array stays on one line when it fits
    // within width columns; else, when each member fits a line, its members are packed onto
    // lines that continue one column right of the bracket; else each member goes on a line of
    // its own, two spaces deeper. Whole numbers lose their decimals. Ends without a newline.
    static std::string Format(const JsonValue& value, std::size_t width = 100);
};

}  // namespace Platform
