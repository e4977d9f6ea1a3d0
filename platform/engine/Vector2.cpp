#include "platform/engine/Vector2.h"

#include "platform/engine/VectorJson.h"

namespace Platform {

void Vector2::WriteJson(JsonValue& out) const {
    out = JsonValue::array({x, y});
}

void Vector2::ReadJson(const JsonValue& in) {
    float values[2] = {x, y};
    VectorJson::Read(in, "xy", values, 2, 2);
    x = values[0];
    y = values[1];
}

}  // namespace Platform
