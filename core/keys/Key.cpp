#include "core/keys/Key.h"

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonTextWriter.h"

namespace ZazeZode::Core {

bool Key::Contains(std::string_view text) const {
    return value_ && value_->find(text) != std::string::npos;
}

std::size_t Key::GetHashCode() const {
    return value_ ? std::hash<std::string_view>()(*value_) : 0;
}

void Key::WriteJson(Platform::JsonValue& out) const {
    out = Platform::JsonValue::object();
    if (value_) {
        out["value"] = *value_;
    } else {
        out["value"] = nullptr;
    }
}

void Key::WriteJsonText(Platform::JsonTextWriter& out) const {
    out.BeginObject();
    out.Name("value", true);
    if (value_) {
        out.String(*value_);
    } else {
        out.Null();
    }
    out.EndObject();
}

void Key::ReadJson(const Platform::JsonValue& in) {
    ReadForm(in);
}

void Key::ReadJson(const Platform::JsonNode& in) {
    ReadForm(in);
}

template <class In>
void Key::ReadForm(const In& in) {
    if (in.is_null()) {
        value_.reset();
        return;
    }
    if (!in.is_object()) throw Platform::JsonError("expected a key object {\"value\": text}");
    const auto found = Platform::JsonDetail::FindMember(in, "value");
    if (!found || found->is_null()) {
        value_.reset();
    } else if (found->is_string()) {
        value_.emplace(Platform::JsonDetail::TextOf(*found));
    } else {
        throw Platform::JsonError("expected a text as the key's value");
    }
}

}  // namespace ZazeZode::Core
