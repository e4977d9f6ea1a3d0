#include "core/contracts/RuntimeClassName.h"

#include <typeindex>

#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

std::string StripNamespaces(std::string_view fullName) {
    const std::string_view head = fullName.substr(0, fullName.find('<'));
    std::size_t start = 0;
    if (const std::size_t colons = head.rfind("::"); colons != std::string_view::npos) {
        start = colons + 2;
    }
    if (const std::size_t dot = head.rfind('.'); dot != std::string_view::npos && dot + 1 > start) {
        start = dot + 1;
    }
    return std::string(head.substr(start));
}

std::string RuntimeClassName(const std::type_info& type) {
    return StripNamespaces(Platform::DescribeType(std::type_index(type)));
}

}  // namespace ZazeZode::Core
