#include "platform/json/JsonFields.h"

#include <cstring>
#include <string>

#include "platform/json/JsonTextWriter.h"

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

namespace {

// Most names differ in length or in their first byte; only the rest goes to memcmp.
bool SameName(const std::string& member, std::string_view name) {
    return member.size() == name.size() &&
           (name.empty() ||
            (member[0] == name[0] && std::memcmp(member.data(), name.data(), name.size()) == 0));
}

}  // namespace

const JsonValue* JsonFields::Find(std::string_view name) const {
    if (!in_->is_object()) return nullptr;
    // Texts mostly list the members in the order the record visits them: the member after the
    // last one found is tried first, then the whole object.
    const auto& object = in_->get_ref<const JsonValue::object_t&>();
    const auto* members = object.data();
    const std::size_t count = object.size();
    if (next_ < count && SameName(members[next_].first, name)) return &members[next_++].second;
    for (std::size_t i = 0; i < count; ++i) {
        if (SameName(members[i].first, name)) {
            next_ = i + 1;
            return &members[i].second;
        }
    }
    return nullptr;
}

}  // namespace Platform
