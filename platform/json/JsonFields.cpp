#include "platform/json/JsonFields.h"

#include <cstring>
#include <string>

#include "platform/json/JsonTextWriter.h"
#include "platform/json/SameName.h"

namespace Platform {

JsonFields::JsonFields(JsonValue& out) : out_(&out) {
    if (!out.is_object()) out = JsonValue::object();
}

JsonFields::JsonFields(const JsonValue& in, const JsonReader& reader)
    : in_(&in), reader_(&reader) {}

JsonValue& JsonFields::Slot(std::string_view name) {
    return (*out_)[name];
}

void JsonFields::WriteName(std::string_view name) {
    text_->Name(name);
}

void JsonFields::WriteDocument(const JsonValue& value) {
    text_->Value(value);
}

const JsonValue* JsonFields::Find(std::string_view name) const {
    if (!in_->is_object()) return nullptr;
    const auto& object = in_->get_ref<const JsonValue::object_t&>();
    const std::size_t at =
        JsonDetail::FindName(object.data(), object.size(), next_, name,
                             [](const auto& member) -> const std::string& { return member.first; });
    return at == object.size() ? nullptr : &object.data()[at].second;
}

}  // namespace Platform
