#pragma once
// The JSON members of saved states that hold an installation's secrets (the private key the
// game backend issued to this device): a state holding one is written readable by its owner
// only, and exports leave them out.

#include <set>
#include <string>
#include <string_view>

namespace ZazeZode::Core {

struct SecretMembers {
    static std::set<std::string> Names() { return {"privk"}; }

    // The text names one of them as a member (or mentions one the way a member is written).
    static bool IsNamedIn(std::string_view text) {
        for (const std::string& name : Names()) {
            if (text.find("\"" + name + "\"") != std::string_view::npos) return true;
        }
        return false;
    }
};

}  // namespace ZazeZode::Core
