#include "platform/assets/AssetReference.h"

#include "platform/json/JsonCodec.h"

namespace Platform {

void AssetReference::WriteJson(JsonValue& out) const {
    if (guid.empty()) {
        // The short forms, as hand-written data has them.
        out = address.empty() ? JsonValue() : JsonValue(address);
        return;
    }
    out = JsonValue::object();
    out["guid"] = guid;
    out["address"] = address;
}

void AssetReference::ReadJson(const JsonValue& in) {
    if (in.is_null()) {
        *this = {};
        return;
    }
    if (in.is_string()) {
        *this = {std::string(), in.get<std::string>()};
        return;
    }
    if (!in.is_object()) JsonDetail::Mismatch("an asset reference", in);
    AssetReference read;
    for (auto [name, target] :
         {std::pair{"guid", &read.guid}, std::pair{"address", &read.address}}) {
        auto found = in.find(name);
        if (found == in.end() || found->is_null()) continue;
        if (!found->is_string()) {
            JsonDetail::AtMember(name, [&] { JsonDetail::Mismatch("a string", *found); });
        }
        *target = found->get<std::string>();
    }
    *this = std::move(read);
}

}  // namespace Platform
