#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/modules/RoleList.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// What a composition test asks of a built container: is every class of the registry handed
// out under each interface of a checked list that it implements? One line
// "Class: not served as Interface" per miss. The checked list is the full one, the framework's
// roles and the game's, so a game role left off a registration line shows here.
class ServedRoles {
public:
    template <class... Checked>
    static std::vector<std::string> Misses(const Registry& registry,
                                           Platform::IObjectResolver& resolver,
                                           RoleList<Checked...> checked) {
        std::vector<std::string> misses;
        for (const Registry::TypeEntry& entry : registry.Types()) {
            Check(entry.Class, entry.Resolve(resolver), resolver, checked, misses);
        }
        return misses;
    }

    // The same for config objects the container was given.
    template <class... Checked>
    static std::vector<std::string> Misses(const ConfigSet& configs,
                                           Platform::IObjectResolver& resolver,
                                           RoleList<Checked...> checked) {
        std::vector<std::string> misses;
        for (const ConfigSet::Entry& entry : configs.Entries()) {
            Check(entry.Class, entry.Object, resolver, checked, misses);
        }
        return misses;
    }

private:
    template <class... Checked>
    static void Check(const ServedClass& served, const std::shared_ptr<void>& object,
                      Platform::IObjectResolver& resolver, RoleList<Checked...>,
                      std::vector<std::string>& misses) {
        (CheckOne<Checked>(served, object, resolver, misses), ...);
    }

    template <class I>
    static void CheckOne(const ServedClass& served, const std::shared_ptr<void>& object,
                         Platform::IObjectResolver& resolver, std::vector<std::string>& misses) {
        const I* expected = AsInterface<I>(served.ThrowAsClass, object);
        if (expected == nullptr) return;
        const std::vector<std::shared_ptr<I>> all = resolver.ResolveAll<I>();
        const bool found = std::any_of(all.begin(), all.end(), [expected](const auto& candidate) {
            return candidate.get() == expected;
        });
        if (!found)
            misses.push_back(served.Name + ": not served as " + Platform::DescribeType<I>());
    }
};

}  // namespace ZazeZode::Core
