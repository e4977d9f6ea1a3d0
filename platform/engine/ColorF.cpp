#include "platform/engine/ColorF.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/VectorJson.h"
#include "platform/json/JsonCodec.h"

namespace Platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void ColorF::WriteJson(JsonValue& out) const {
    // "#RRGGBBAA" when each channel is a whole step of 1/255, as hand-written data has it.
    const float channels[4] = {r, g, b, a};
    char text[10] = "#";
    for (int i = 0; i < 4; ++i) {
        const float channel = channels[i];
        const float step = std::round(channel * 255.0f);
        if (step < 0.0f || step > 255.0f || static_cast<float>(step) / 255.0f != channel) {
            out = JsonValue::array({r, g, b, a});
            return;
        }
        std::snprintf(text + 1 + i * 2, 3, "%02X", static_cast<unsigned>(step));
    }
    out = std::string(text);
}

void ColorF::ReadJson(const JsonValue& in) {
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            JsonDetail::Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int high = HexDigit(text[1 + i * 2]);
            const int low = HexDigit(text[2 + i * 2]);
            if (high < 0 || low < 0) JsonDetail::Fail("bad hexadecimal digit in a colour");
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        *this = ColorF(channels[0], channels[1], channels[2], channels[3]);
        return;
    }
    float values[4] = {r, g, b, 1.0f};
    if (in.is_object()) values[3] = a;
    VectorJson::Read(in, "rgba", values, 3, 4);
    *this = ColorF(values[0], values[1], values[2], values[3]);
}

}  // namespace Platform
