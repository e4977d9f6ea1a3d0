/*
 * Checks the type list in two ways: against the flags recorded by Add, which needs no container,
 * and against a built container, by resolving the objects. Both return readable lines, and an
 * empty result means that nothing differs.
 */
#include "game/start/GameTypeList.h"

namespace Tarnwell {

std::vector<std::string> GameTypeList::Mismatches() const {
    std::vector<std::string> found;
    for (const Entry& entry : entries_) {
        if (!entry.playsARole) found.push_back(entry.name + ": plays no role");
        // One direction is enough here: a listed interface that is not a base of the class is
        // already refused by the static_assert in Add.
        for (const Interface& item : entry.interfaces) {
            if (item.implemented && !item.declared) {
                found.push_back(entry.name + ": " + item.name + " implemented but not listed");
            }
        }
    }
    return found;
}

std::vector<std::string> GameTypeList::Mismatches(Platform::IObjectResolver& resolver) const {
    std::vector<std::string> found;
    for (const Entry& entry : entries_) {
        // The object is resolved once per entry and compared by address, so a second instance
        // handed out for an interface counts as not served.
        const std::shared_ptr<void> object = entry.resolve(resolver);
        for (const Interface& item : entry.interfaces) {
            if (item.implemented && !item.served(resolver, object)) {
                found.push_back(entry.name + ": not served as " + item.name);
            }
        }
    }
    return found;
}

}  // namespace Tarnwell
