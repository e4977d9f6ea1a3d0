#include "platform/engine/Vector3.h"

#include "platform/engine/VectorJson.h"

namespace Platform {

void Vector3::WriteJson(JsonValue& out) const {
    out = JsonValue::array({x, y, z});
}

void Vector3::ReadJson(const JsonValue& in) {
    float values[3] = {x, y, 0.0f};
    VectorJson::Read(in, "xyz", values, 2, 3);
    x = values[0];
    y = values[1];
    z = values[2];
}

}  // namespace Platform
