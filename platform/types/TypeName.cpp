#include "platform/types/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/types/TypeRegistry.h"

namespace Platform {

std::string TypeName::FullName() const {
    if (nameSpace.empty()) return std::string(name);
    std::string full(nameSpace);
    full += '.';
    full += name;
    return full;
}

std::string TypeName::Tag() const {
    std::string tag = FullName();
    tag += ", ";
    tag += module;
    return tag;
}

std::string DescribeType(std::type_index type) {
    if (std::optional<TypeName> name = TypeRegistry::Find(type)) return name->FullName();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Platform
