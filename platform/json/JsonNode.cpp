#include "platform/json/JsonNode.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/FastDocument.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonText.h"
#include "platform/json/SameName.h"

namespace Platform {
namespace {

using Element = simdjson::dom::element;
using ArrayAt = simdjson::dom::array::iterator;
using ObjectAt = simdjson::dom::object::iterator;

// A form that reads only documents must not take a node through a conversion.
static_assert(!std::is_convertible_v<JsonNode, JsonValue>);
static_assert(sizeof(Element) == 16 && std::is_trivially_copyable_v<Element>);
static_assert(sizeof(ArrayAt) == 16 && std::is_trivially_copyable_v<ArrayAt>);
static_assert(sizeof(ObjectAt) == 16 && std::is_trivially_copyable_v<ObjectAt>);

template <class T>
T Load(const std::byte* bytes) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    return value;
}

template <class T>
void Store(std::byte* bytes, const T& value) {
    std::memcpy(bytes, static_cast<const void*>(&value), sizeof(T));
}

}  // namespace

JsonNode JsonNode::FromElement(const void* element) {
    const Element& source = *static_cast<const Element*>(element);
    JsonNode node;
    Store(node.element_, source);
    using Type = simdjson::dom::element_type;
    switch (source.type()) {
        case Type::ARRAY:
            node.kind_ = Kind::List;
            break;
        case Type::OBJECT:
            node.kind_ = Kind::Object;
            break;
        case Type::INT64:
            // As the document keeps it: a number without a sign is unsigned.
            node.kind_ = source.get_int64().value_unsafe() >= 0 ? Kind::Unsigned : Kind::Integer;
            break;
        case Type::UINT64:
            node.kind_ = Kind::Unsigned;
            break;
        case Type::DOUBLE:
            node.kind_ = Kind::Float;
            break;
        case Type::STRING:
            node.kind_ = Kind::Text;
            break;
        case Type::BOOL:
            node.kind_ = Kind::Boolean;
            break;
        case Type::NULL_VALUE:
            node.kind_ = Kind::Null;
            break;
    }
    return node;
}

bool JsonNode::Bool() const {
    return Load<Element>(element_).get_bool().value_unsafe();
}

std::int64_t JsonNode::Integer() const {
    return Load<Element>(element_).get_int64().value_unsafe();
}

std::uint64_t JsonNode::Unsigned() const {
    const Element element = Load<Element>(element_);
    if (element.type() == simdjson::dom::element_type::INT64) {
        return static_cast<std::uint64_t>(element.get_int64().value_unsafe());
    }
    return element.get_uint64().value_unsafe();
}

double JsonNode::Float() const {
    return Load<Element>(element_).get_double().value_unsafe();
}

double JsonNode::Number() const {
    switch (kind_) {
        case Kind::Unsigned:
            return static_cast<double>(Unsigned());
        case Kind::Integer:
            return static_cast<double>(Integer());
        default:
            return Float();
    }
}

std::string_view JsonNode::Text() const {
    return Load<Element>(element_).get_string().value_unsafe();
}

std::size_t JsonNode::size() const {
    const Element element = Load<Element>(element_);
    if (kind_ == Kind::List) return element.get_array().value_unsafe().size();
    if (kind_ == Kind::Object) return element.get_object().value_unsafe().size();
    return 0;
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    if (kind_ != Kind::Object) return std::nullopt;
    std::optional<JsonNode> found;
    const simdjson::dom::object object = Load<Element>(element_).get_object().value_unsafe();
    for (simdjson::dom::key_value_pair member : object) {
        if (member.key == name) found = FromElement(&member.value);
    }
    return found;
}

JsonNode::Items JsonNode::ItemsOf() const {
    Items items;
    if (kind_ == Kind::List) {
        const simdjson::dom::array array = Load<Element>(element_).get_array().value_unsafe();
        Store(items.at_, array.begin());
        Store(items.end_, array.end());
    }
    return items;
}

bool JsonNode::Items::Next(JsonNode& item) {
    ArrayAt at = Load<ArrayAt>(at_);
    if (!(at != Load<ArrayAt>(end_))) return false;
    const Element element = *at;
    item = FromElement(&element);
    Store(at_, ++at);
    return true;
}

JsonNode::Members JsonNode::MembersOf() const {
    Members members;
    if (kind_ == Kind::Object) {
        const simdjson::dom::object object = Load<Element>(element_).get_object().value_unsafe();
        Store(members.at_, object.begin());
        Store(members.end_, object.end());
    }
    return members;
}

bool JsonNode::Members::Next(std::string_view& name, JsonNode& value) {
    ObjectAt at = Load<ObjectAt>(at_);
    if (!(at != Load<ObjectAt>(end_))) return false;
    name = at.key();
    const Element element = at.value();
    value = FromElement(&element);
    Store(at_, ++at);
    return true;
}

JsonValue JsonNode::ToValue() const {
    // The text was refused near the depth limit already, so none is too deep here.
    bool tooDeep = false;
    return JsonDetail::FromFastDocument(Load<Element>(element_), 0, tooDeep);
}

bool JsonDetail::RepeatsName(const JsonNode& in) {
    std::string_view name;
    JsonNode value;
    std::vector<std::string_view> names;
    names.reserve(in.size());
    for (JsonNode::Members members = in.MembersOf(); members.Next(name, value);) {
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

JsonNodeMembers::JsonNodeMembers(const JsonNode& object) {
    const std::size_t size = object.size();
    if (size <= Inline) {
        members_ = reinterpret_cast<Member*>(inline_);
    } else {
        more_ = std::make_unique<Member[]>(size);
        members_ = more_.get();
    }
    std::string_view name;
    JsonNode value;
    for (JsonNode::Members members = object.MembersOf(); members.Next(name, value);) {
        Member* same = nullptr;
        for (std::size_t i = 0; i < count_ && !same; ++i) {
            if (JsonDetail::SameName(members_[i].name, name)) same = &members_[i];
        }
        if (same) {
            same->value = value;
        } else {
            new (&members_[count_++]) Member{name, value};
        }
    }
}

const JsonNode* JsonNodeMembers::Find(std::string_view name) const {
    const std::size_t at = JsonDetail::FindName(members_, count_, next_, name,
                                                [](const Member& member) { return member.name; });
    return at == count_ ? nullptr : &members_[at].value;
}

struct JsonNodeText::Parsed {
    simdjson::dom::parser parser;
};

JsonNodeText::JsonNodeText() = default;
JsonNodeText::JsonNodeText(JsonNodeText&&) noexcept = default;
JsonNodeText& JsonNodeText::operator=(JsonNodeText&&) noexcept = default;
JsonNodeText::~JsonNodeText() = default;

std::optional<JsonNodeText> JsonNodeText::Parse(std::string_view text) {
    JsonNodeText parsed;
    parsed.parsed_ = std::make_unique<Parsed>();
    simdjson::dom::parser& parser = parsed.parsed_->parser;
    // Lists and objects nest at most MaxDepth - 1 deep here, within what JsonText::Parse takes.
    if (parser.allocate(text.size(), JsonText::MaxDepth) != simdjson::SUCCESS) return std::nullopt;
    Element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    parsed.root_ = JsonNode::FromElement(&root);
    return parsed;
}

}  // namespace Platform
