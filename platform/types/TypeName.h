#pragma once
// Stable names for our classes: the short name (save keys, log tags), the full name and the
// "Namespace.Class, Module" tag written in "$type" members. A class declares its name once
// with BUNKER_TYPE; nothing here ever derives a name from compiler-mangled symbols, which
// differ between compilers and would orphan saved data.

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>

namespace Platform {

struct TypeName {
    std::string_view nameSpace;
    std::string_view name;
    std::string_view module;

    std::string FullName() const;
    // "Namespace.Class, Module"
    std::string Tag() const;
};

template <class T>
concept NamedType = requires {
    { T::StaticTypeName } -> std::convertible_to<TypeName>;
};

template <NamedType T>
constexpr const TypeName& TypeNameOf() {
    return T::StaticTypeName;
}

// A readable name of any type, for error messages only: the declared name where the type
// has registered one (see TypeRegistry), otherwise the demangled compiler name.
std::string DescribeType(std::type_index type);

template <class T>
std::string DescribeType() {
    if constexpr (NamedType<T>) {
        return TypeNameOf<T>().FullName();
    } else {
        return DescribeType(std::type_index(typeid(T)));
    }
}

}  // namespace Platform

// Declares the class's stable name inside its body:
//   class ChronometerState : public BaseSavable {
//       BUNKER_TYPE("ZazeZode.Core", ChronometerState, "ZazeZode.Core")
#define BUNKER_TYPE(NameSpace, Name, Module) \
public:                                      \
    static constexpr ::Platform::TypeName StaticTypeName{NameSpace, #Name, Module};
