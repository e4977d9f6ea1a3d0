#include "platform/json/JsonFields.h"

namespace Platform {

JsonFields::JsonFields(JsonValue& out) : out_(&out) {
    if (!out.is_object()) out = JsonValue::object();
}

JsonFields::JsonFields(const JsonValue& in, const JsonReader& reader)
    : in_(&in), reader_(&reader) {}

JsonValue& JsonFields::Slot(std::string_view name) {
    return (*out_)[name];
}

const JsonValue* JsonFields::Find(std::string_view name) const {
    auto found = in_->find(name);
    return found == in_->end() ? nullptr : &*found;
}

}  // namespace Platform
