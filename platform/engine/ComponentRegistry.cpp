#include "platform/engine/ComponentRegistry.h"

#include "platform/log/Log.h"

namespace Platform {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = byName_.find(std::string(name));
    return found != byName_.end() ? found->second : nullptr;
}

void ComponentRegistry::Add(const ComponentType& type) {
    for (const std::string& name : {type.tag, type.fullName}) {
        auto found = byName_.find(name);
        if (found == byName_.end()) continue;
        if (found->second != &type) {
            Log::Error(LogTag("ComponentRegistry") + "Two component classes are named " + name);
        }
        return;
    }
    types_.push_back(&type);
    byName_.emplace(type.tag, &type);
    byName_.emplace(type.fullName, &type);
}

}  // namespace Platform
