#pragma once
// The one JSON document type of the program. Ordered, so members are written in the order
// they were added (declaration order for our records, "$type" first for tagged objects).

#include <nlohmann/json.hpp>

namespace Platform {

using JsonValue = nlohmann::ordered_json;

}  // namespace Platform
