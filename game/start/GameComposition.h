#pragma once

#include <vector>

#include "core/composition/Registry.h"

namespace Tarnwell {

// The program's folders in the one order they register in: the framework's that bring
// components, configs or screens, then the game's. The order is behaviour: the container
// hands out every sequence of a role (managers, saved states, item creators, buff
// calculators, day-updatable managers, offer-trigger checkers) in it, and the game's
// managers start in it, after the framework modules' (docs/startup.md).
class GameComposition {
public:
    struct Folder {
        const char* Name;  // the folder, as docs/startup.md lists it
        void (*Register)(ZazeZode::Core::Registry& registry);
    };

    // Every folder's registration, in order.
    static void Register(ZazeZode::Core::Registry& registry);
    static const std::vector<Folder>& Folders();
};

}  // namespace Tarnwell
