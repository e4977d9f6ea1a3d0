#include "platform/json/JsonStrings.h"

#include <simdjson.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/json/JsonText.h"

namespace Platform {

namespace {

// False where an array or object lies MaxDepth deep, as the fast document would be refused.
bool FastStrings(simdjson::dom::element element, std::size_t depth,
                 std::vector<std::string_view>& strings) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::ARRAY: {
            if (depth >= JsonText::MaxDepth) return false;
            const simdjson::dom::array array = element.get_array().value_unsafe();
            for (simdjson::dom::element item : array) {
                if (!FastStrings(item, depth + 1, strings)) return false;
            }
            return true;
        }
        case Type::OBJECT: {
            if (depth >= JsonText::MaxDepth) return false;
            std::vector<std::pair<std::string_view, simdjson::dom::element>> members;
            const simdjson::dom::object object = element.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair member : object) {
                auto same = std::find_if(members.begin(), members.end(), [&](const auto& existing) {
                    return existing.first == member.key;
                });
                if (same != members.end()) {
                    same->second = member.value;
                } else {
                    members.emplace_back(member.key, member.value);
                }
            }
            for (const auto& member : members) {
                if (!FastStrings(member.second, depth + 1, strings)) return false;
            }
            return true;
        }
        case Type::STRING:
            strings.push_back(element.get_string().value_unsafe());
            return true;
        default:
            return true;
    }
}

void DocumentStrings(const JsonValue& value, const std::function<void(std::string_view)>& each) {
    if (value.is_string()) {
        each(value.get_ref<const std::string&>());
    } else if (value.is_structured()) {
        for (const JsonValue& child : value) DocumentStrings(child, each);
    }
}

}  // namespace

void VisitJsonStrings(std::string_view text, const std::function<void(std::string_view)>& each) {
    {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        std::vector<std::string_view> strings;
        if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS &&
            FastStrings(root, 0, strings)) {
            for (std::string_view string : strings) each(string);
            return;
        }
    }
    DocumentStrings(JsonText::Parse(text), each);
}

}  // namespace Platform
