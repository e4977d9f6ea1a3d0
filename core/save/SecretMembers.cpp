#include "core/save/SecretMembers.h"

#include <string.h>

#include "platform/json/Json.h"

namespace ZazeZode::Core {

bool SecretMembers::IsNamedIn(std::string_view text) {
    for (const std::string& name : Names()) {
        // The C library's search skips ahead by pairs of bytes; a plain one would stop at every
        // quote, and a state is mostly quotes.
        const std::string quoted = "\"" + name + "\"";
        if (::memmem(text.data(), text.size(), quoted.data(), quoted.size()) != nullptr) {
            return true;
        }
    }
    return false;
}

bool SecretMembers::RemoveFrom(Platform::JsonValue& value, const std::set<std::string>& names) {
    bool removed = false;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (names.contains(it.key())) {
                it = value.erase(it);
                removed = true;
            } else {
                removed = RemoveFrom(it.value(), names) || removed;
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (Platform::JsonValue& element : value) removed = RemoveFrom(element, names) || removed;
    }
    return removed;
}

std::string SecretMembers::WithoutSecrets(const std::string& text,
                                          const std::set<std::string>& names) {
    Platform::JsonValue document = Platform::Json::Parse(text);
    // An untouched text goes out byte for byte.
    if (!RemoveFrom(document, names)) return text;
    return Platform::Json::Serialize(document);
}

}  // namespace ZazeZode::Core
