#pragma once
// A reference to an asset as a prefab or config holds it: the asset's GUID text and its
// address. Only a value; the assets library resolves and loads it. Either part may be empty;
// a reference counts as set when it has a GUID or an address. Written to JSON as
// {"guid": .., "address": ..}, as the plain address when it has no GUID, or null when unset;
// all three forms are read.

#include <string>

#include "platform/json/JsonValue.h"

namespace Platform {

struct AssetReference {
    std::string guid;
    std::string address;

    bool IsSet() const { return !guid.empty() || !address.empty(); }
    // The key a loader looks up first: the GUID when there is one, else the address.
    const std::string& Key() const { return guid.empty() ? address : guid; }

    bool operator==(const AssetReference&) const = default;

    void WriteJson(JsonValue& out) const;
    void ReadJson(const JsonValue& in);
};

}  // namespace Platform
