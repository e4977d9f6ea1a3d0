#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace ZazeZode::Core {

// The class name without namespaces or template arguments, as log lines and default texts
// show it: the declared name where the class has one (BUNKER_TYPE), else the compiler's.
std::string RuntimeClassName(const std::type_info& type);

// The dynamic class of a polymorphic object.
template <class T>
std::string RuntimeClassNameOf(const T& object) {
    return RuntimeClassName(typeid(object));
}

// "A::B::Name<...>" and "A.B.Name" give "Name".
std::string StripNamespaces(std::string_view fullName);

}  // namespace ZazeZode::Core
