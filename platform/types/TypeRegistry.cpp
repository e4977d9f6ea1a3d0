#include "platform/types/TypeRegistry.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Platform {
namespace {

struct Registry {
    std::shared_mutex mutex;
    std::unordered_map<std::type_index, TypeName> names;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeRegistry::Add(std::type_index type, const TypeName& name) {
    std::unique_lock lock(Instance().mutex);
    Instance().names.insert_or_assign(type, name);
}

std::optional<TypeName> TypeRegistry::Find(std::type_index type) {
    std::shared_lock lock(Instance().mutex);
    auto found = Instance().names.find(type);
    if (found == Instance().names.end()) return std::nullopt;
    return found->second;
}

}  // namespace Platform
