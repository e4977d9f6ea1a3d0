#pragma once
// The shared reading of small float tuples: an array of numbers, or an object with one
// member per channel letter. Channels the text leaves out keep the values passed in.

#include <cstddef>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace Platform::VectorJson {

// `names` has one letter per channel; the array needs at least `minimum` numbers and at
// most names.size(). Throws JsonError otherwise.
void Read(const JsonValue& in, std::string_view names, float* values, std::size_t minimum,
          std::size_t maximum);

}  // namespace Platform::VectorJson
