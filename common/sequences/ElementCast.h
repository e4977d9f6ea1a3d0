#pragma once
// The type test of FilterCast and Find over untyped elements. An element passes when it is
// present and of type T: a shared or plain pointer whose object is a T (or derives from
// it), or a std::any or std::variant holding exactly a T. Passing elements come out as
// std::shared_ptr<T>, T*, or a copy of the T held.

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace ZazeZode::Common {

template <class T, class Element>
struct ElementCast;

template <class T, class U>
struct ElementCast<T, std::shared_ptr<U>> {
    using Result = std::shared_ptr<T>;
    static std::optional<Result> TryCast(const std::shared_ptr<U>& element) {
        Result cast = std::dynamic_pointer_cast<T>(element);
        if (!cast) return std::nullopt;
        return cast;
    }
};

template <class T, class U>
struct ElementCast<T, U*> {
    using Result = T*;
    static std::optional<Result> TryCast(U* element) {
        Result cast = dynamic_cast<T*>(element);
        if (cast == nullptr) return std::nullopt;
        return cast;
    }
};

template <class T>
struct ElementCast<T, std::any> {
    using Result = T;
    static std::optional<Result> TryCast(const std::any& element) {
        const T* held = std::any_cast<T>(&element);
        if (held == nullptr) return std::nullopt;
        return *held;
    }
};

template <class T, class... Types>
struct ElementCast<T, std::variant<Types...>> {
    using Result = T;
    static std::optional<Result> TryCast(const std::variant<Types...>& element) {
        const T* held = std::get_if<T>(&element);
        if (held == nullptr) return std::nullopt;
        return *held;
    }
};

template <class T, class Element>
concept CastableElement = requires(const Element& element) {
    typename ElementCast<T, Element>::Result;
    ElementCast<T, Element>::TryCast(element);
};

}  // namespace ZazeZode::Common
