#pragma once
// Reads truth values that servers send loosely typed: numbers (true above zero), texts
// ("true"/"false" in any case, or a 32-bit integer), or real flags; anything else leaves the
// existing value. Read-only. Settings that hold it read every flag of their pass this way
// (an answer envelope's payload included); a record read without them can take a flag
// through it with
//   fields.Custom("show_rating", showRating_, BoolJsonConverter::ReadValue);

#include "common/net/JsonConverter.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Common::Utils {

class BoolJsonConverter : public JsonConverterOf<bool> {
public:
    bool CanWrite() const override { return false; }

    static void ReadValue(const Platform::JsonValue& token, bool& existing);

protected:
    void Read(const Platform::JsonValue& token, bool& existing,
              const JsonSettings& settings) const override;
};

}  // namespace ZazeZode::Common::Utils
