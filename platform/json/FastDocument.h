#pragma once
// Inside the JSON layer only: the fast parser's document turned into a JsonValue.

#include <simdjson.h>

#include <cstddef>

#include "platform/json/JsonValue.h"

namespace Platform::JsonDetail {

// The JsonValue of `element`, lying `depth` below its text's root; tooDeep is set (and the
// value left unfinished) where a list or object lies JsonText::MaxDepth deep.
JsonValue FromFastDocument(simdjson::dom::element element, std::size_t depth, bool& tooDeep);

}  // namespace Platform::JsonDetail
