#pragma once
// The JSON members of saved states that hold an installation's secrets (the private key the
// game backend issued to this device): a state holding one is written readable by its owner
// only, and exports and debug views show the state without them.

#include <set>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace ZazeZode::Core {

struct SecretMembers {
    static std::set<std::string> Names() { return {"privk"}; }

    // The text names one of them as a member (or mentions one the way a member is written).
    static bool IsNamedIn(std::string_view text);

    // Removes the members of those names at any depth; true when anything was removed.
    static bool RemoveFrom(Platform::JsonValue& value,
                           const std::set<std::string>& names = Names());

    // The state's text without them; the text as it was when it has none. Throws
    // Platform::JsonError on a text that is not JSON.
    static std::string WithoutSecrets(const std::string& text,
                                      const std::set<std::string>& names = Names());
};

}  // namespace ZazeZode::Core
