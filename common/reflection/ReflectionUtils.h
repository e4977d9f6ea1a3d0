#pragma once
// Members read, written and called by name at run time: the stand-in for run-time type
// information, which C++ lacks. A type is readable only through what was registered for it
// (fields, properties, methods, attributes, its bases, a constructor), in registration
// order, which is the listing order every lookup walks. Objects are found by their dynamic
// type, so register the most derived class. Attributes are marker objects matched by their
// exact type. Owned by whoever needs it (the debug module); there is no process-wide
// registry. Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/reflection/MemberFlags.h"
#include "common/reflection/MemberInfo.h"
#include "common/reflection/MethodInfo.h"
#include "common/reflection/ParameterInfo.h"

namespace ZazeZode::Common {

// Everything registered for one type.
struct TypeMembers {
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    // The attributes of the type itself.
    std::vector<std::any> attributes;
    // Base classes whose attributes an inheriting lookup also sees, nearest first.
    std::vector<std::type_index> bases;
    std::function<std::any(const std::vector<std::any>& arguments)> construct;
};

namespace ReflectionDetail {

template <class T>
constexpr bool AcceptsNull = std::is_pointer_v<T> || requires(T value) {
    value = nullptr;
};

template <class T>
std::decay_t<T> Argument(const std::vector<std::any>& arguments, std::size_t index) {
    using Plain = std::decay_t<T>;
    if constexpr (AcceptsNull<Plain>) {
        if (index >= arguments.size() || !arguments[index].has_value()) return Plain{};
    }
    return std::any_cast<Plain>(arguments.at(index));
}

template <class... Args, class F, std::size_t... I>
std::any Call(F& call, const std::vector<std::any>& arguments, std::index_sequence<I...>) {
    using R = std::invoke_result_t<F, std::decay_t<Args>...>;
    if constexpr (std::is_void_v<R>) {
        call(Argument<Args>(arguments, I)...);
        return {};
    } else {
        return std::any(call(Argument<Args>(arguments, I)...));
    }
}

template <class... Args>
std::vector<ParameterInfo> Parameters() {
    return {ParameterInfo{std::type_index(typeid(std::decay_t<Args>)),
                          AcceptsNull<std::decay_t<Args>>}...};
}

// The attributes of exactly type A in the lists, in order.
template <class A>
std::vector<const A*> OfType(const std::vector<const std::vector<std::any>*>& lists) {
    std::vector<const A*> found;
    for (const std::vector<std::any>* list : lists) {
        for (const std::any& attribute : *list) {
            if (const A* typed = std::any_cast<A>(&attribute)) found.push_back(typed);
        }
    }
    return found;
}

template <class T>
void* MostDerived(T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(&object);
    } else {
        return &object;
    }
}

}  // namespace ReflectionDetail

class ReflectionUtils;

// Adds the members of T, in the order they should be listed.
template <class T>
class TypeMembersBuilder {
public:
    explicit TypeMembersBuilder(TypeMembers& members) : members_(&members) {}

    template <class M>
    TypeMembersBuilder& Field(std::string name, M T::*field,
                              int flags = MemberFlags::Instance | MemberFlags::NonPublic) {
        members_->members.push_back(MemberInfo{
            std::move(name), MemberInfo::Kind::Field, flags,
            [field](const void* object) { return std::any(static_cast<const T*>(object)->*field); },
            [field](void* object, const std::any& value) {
                static_cast<T*>(object)->*field = std::any_cast<M>(value);
            }});
        last_ = Last::Member;
        return *this;
    }

    // An automatic property: read through its getter, written into its storage field.
    template <class Getter, class M>
    TypeMembersBuilder& Property(std::string name, Getter getter, M T::*storage,
                                 int flags = MemberFlags::Instance | MemberFlags::Public) {
        Property(std::move(name), std::move(getter), flags);
        members_->members.back().set = [storage](void* object, const std::any& value) {
            static_cast<T*>(object)->*storage = std::any_cast<M>(value);
        };
        return *this;
    }

    // A computed property: read only.
    template <class Getter>
    TypeMembersBuilder& Property(std::string name, Getter getter,
                                 int flags = MemberFlags::Instance | MemberFlags::Public) {
        members_->members.push_back(MemberInfo{std::move(name),
                                               MemberInfo::Kind::Property,
                                               flags,
                                               [getter](const void* object) {
                                                   return std::any(
                                                       getter(*static_cast<const T*>(object)));
                                               },
                                               {}});
        last_ = Last::Member;
        return *this;
    }

    template <class R, class... Args>
    TypeMembersBuilder& Method(std::string name, R (T::*method)(Args...),
                               int flags = MemberFlags::Instance | MemberFlags::Public) {
        AddMethod<Args...>(std::move(name), flags, [method](void* object, auto&&... arguments) {
            return (static_cast<T*>(object)->*method)(
                std::forward<decltype(arguments)>(arguments)...);
        });
        return *this;
    }

    template <class R, class... Args>
    TypeMembersBuilder& StaticMethod(std::string name, R (*function)(Args...),
                                     int flags = MemberFlags::Static | MemberFlags::Public) {
        AddMethod<Args...>(std::move(name), flags, [function](void*, auto&&... arguments) {
            return function(std::forward<decltype(arguments)>(arguments)...);
        });
        return *this;
    }

    // A static generic method, called with T itself as its one type argument:
    //   .StaticGenericMethod<int>("Make", []<class U>(int count) { return U::Make(count); })
    template <class... Args, class Generic>
    TypeMembersBuilder& StaticGenericMethod(std::string name, Generic generic,
                                            int flags = MemberFlags::Static | MemberFlags::Public) {
        AddMethod<Args...>(std::move(name), flags, [generic](void*, auto&&... arguments) {
            return generic.template operator()<T>(std::forward<decltype(arguments)>(arguments)...);
        });
        members_->methods.back().generic = true;
        return *this;
    }

    // Gives the method or member registered last an attribute.
    template <class Marker>
    TypeMembersBuilder& WithMarker(Marker attribute = {}) {
        std::vector<std::any>& attributes = last_ == Last::Member
                                                ? members_->members.back().attributes
                                                : members_->methods.back().attributes;
        attributes.emplace_back(std::move(attribute));
        return *this;
    }

    // Gives the type itself an attribute.
    template <class Marker>
    TypeMembersBuilder& TypeMarker(Marker attribute = {}) {
        members_->attributes.emplace_back(std::move(attribute));
        return *this;
    }

    // A base class (registered on its own) whose attributes inheriting lookups see.
    template <class B>
    TypeMembersBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        members_->bases.emplace_back(typeid(B));
        return *this;
    }

    template <class... Args>
    TypeMembersBuilder& Constructor() {
        members_->construct = [](const std::vector<std::any>& arguments) {
            auto make = [](auto&&... values) {
                return std::make_shared<T>(std::forward<decltype(values)>(values)...);
            };
            return ReflectionDetail::Call<Args...>(make, arguments,
                                                   std::index_sequence_for<Args...>());
        };
        return *this;
    }

private:
    template <class... Args, class Invoke>
    void AddMethod(std::string name, int flags, Invoke invoke) {
        MethodInfo info;
        info.name = std::move(name);
        info.flags = flags;
        info.parameters = ReflectionDetail::Parameters<Args...>();
        info.invoke = [invoke](void* object, const std::vector<std::any>& arguments) {
            auto bound = [&](auto&&... values) {
                return invoke(object, std::forward<decltype(values)>(values)...);
            };
            return ReflectionDetail::Call<Args...>(bound, arguments,
                                                   std::index_sequence_for<Args...>());
        };
        members_->methods.push_back(std::move(info));
        last_ = Last::Method;
    }

    enum class Last { Method, Member };

    TypeMembers* members_;
    Last last_ = Last::Method;
};

class ReflectionUtils {
public:
    template <class T>
    TypeMembersBuilder<T> Register() {
        return TypeMembersBuilder<T>(types_[std::type_index(typeid(T))]);
    }

    const TypeMembers* Find(std::type_index type) const;

    // The first method under the filter with that name and as many parameters as there are
    // arguments; argument types are not compared. Null when there is none.
    const MethodInfo* GetMethod(std::type_index type, std::string_view name,
                                const std::vector<std::any>& arguments, int filter) const;
    // The first method carrying Marker whose parameters accept the arguments.
    template <class Marker>
    const MethodInfo* GetMethod(std::type_index type, const std::vector<std::any>& arguments,
                                int filter) const {
        return GetMarkedMethod(type, std::type_index(typeid(Marker)), arguments, filter);
    }
    template <class Marker>
    std::vector<const MethodInfo*> GetMethods(std::type_index type, int filter) const {
        return MarkedMethods(type, std::type_index(typeid(Marker)), filter);
    }

    // Calls the method found with instanceFlags on the object's dynamic type; an empty
    // result (and an error line) when there is no such method.
    template <class T>
    std::any InvokeMethod(T& object, std::string_view name,
                          const std::vector<std::any>& arguments) {
        return Invoke(GetMethod(typeid(object), name, arguments, MemberFlags::instanceFlags),
                      ReflectionDetail::MostDerived(object), name, arguments);
    }
    template <class Marker, class T>
    std::any InvokeMethod(T& object, const std::vector<std::any>& arguments) {
        return Invoke(GetMethod<Marker>(typeid(object), arguments, MemberFlags::instanceFlags),
                      ReflectionDetail::MostDerived(object), typeid(Marker).name(), arguments);
    }
    // The static method found with flattenFlags; a generic one is not called (logged).
    std::any InvokeStaticMethod(std::type_index type, std::string_view name,
                                const std::vector<std::any>& arguments);
    // The static generic method found with flattenFlags, called with the type itself as its
    // type argument; a method that is not generic is not called (logged).
    std::any InvokeStaticGenericMethod(std::type_index type, std::string_view name,
                                       const std::vector<std::any>& arguments);

    // True for every parameter when its argument is null and the parameter accepts null, or
    // the argument is of the parameter's type; fewer arguments than parameters is no match.
    static bool ComparisonParameters(const std::vector<ParameterInfo>& parameters,
                                     const std::vector<std::any>& arguments);

    // The first attribute of type A of a type (with inherit, then of its bases), a method,
    // a member or an object's dynamic type; null for a null input or when there is none.
    template <class A>
    const A* GetAttribute(std::type_index type, bool inherit = false) const {
        return First(GetAttributes<A>(type, inherit));
    }
    template <class A>
    const A* GetAttribute(const MethodInfo* method, bool inherit = false) const {
        return First(GetAttributes<A>(method, inherit));
    }
    template <class A>
    const A* GetAttribute(const MemberInfo* member, bool inherit = false) const {
        return First(GetAttributes<A>(member, inherit));
    }
    template <class A, class T>
    const A* GetAttribute(const T* object, bool inherit = false) const {
        return First(GetAttributes<A>(object, inherit));
    }

    // Every attribute of type A, in order; none (not an empty list) for a null input.
    // Methods and members are listed per type, so inherit adds nothing for them.
    template <class A>
    std::vector<const A*> GetAttributes(std::type_index type, bool inherit = false) const {
        return ReflectionDetail::OfType<A>(TypeAttributes(type, inherit));
    }
    template <class A>
    std::optional<std::vector<const A*>> GetAttributes(const MethodInfo* method,
                                                       bool /*inherit*/ = false) const {
        if (method == nullptr) return std::nullopt;
        return ReflectionDetail::OfType<A>({&method->attributes});
    }
    template <class A>
    std::optional<std::vector<const A*>> GetAttributes(const MemberInfo* member,
                                                       bool /*inherit*/ = false) const {
        if (member == nullptr) return std::nullopt;
        return ReflectionDetail::OfType<A>({&member->attributes});
    }
    template <class A, class T>
    std::optional<std::vector<const A*>> GetAttributes(const T* object,
                                                       bool inherit = false) const {
        if (object == nullptr) return std::nullopt;
        return GetAttributes<A>(std::type_index(typeid(*object)), inherit);
    }

    template <class A>
    bool HasAttribute(std::type_index type, bool inherit = false) const {
        return GetAttribute<A>(type, inherit) != nullptr;
    }

    // The empty text for std::string; otherwise the registered constructor's object (a
    // shared_ptr of the type), or empty when none is registered.
    std::any CreateInstance(std::type_index type, const std::vector<std::any>& arguments) const;
    template <class T>
    std::shared_ptr<T> CreateInstance(const std::vector<std::any>& arguments = {}) const {
        std::any made = CreateInstance(std::type_index(typeid(T)), arguments);
        if (!made.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(made);
    }

    // The first member of that name under instanceFlags: a field's value or a readable
    // property's. The default of R when there is none or it is null; throws
    // std::bad_any_cast when the value is of another type.
    template <class R, class T>
    R GetValue(const T& object, std::string_view name) const {
        std::any value =
            Read(typeid(object), ReflectionDetail::MostDerived(const_cast<T&>(object)), name);
        if (!value.has_value()) return R{};
        return std::any_cast<R>(value);
    }

    // Writes every member of that name: fields directly, automatic properties through their
    // storage field; other members are skipped.
    template <class T>
    void SetValue(T& object, std::string_view name, const std::any& value) const {
        Write(typeid(object), ReflectionDetail::MostDerived(object), name, value);
    }

private:
    template <class A>
    static const A* First(const std::vector<const A*>& found) {
        return found.empty() ? nullptr : found.front();
    }
    template <class A>
    static const A* First(const std::optional<std::vector<const A*>>& found) {
        return found ? First(*found) : nullptr;
    }
    // The attribute lists of the type, then (with inherit) of its bases, depth first.
    std::vector<const std::vector<std::any>*> TypeAttributes(std::type_index type,
                                                             bool inherit) const;
    const MethodInfo* GetMarkedMethod(std::type_index type, std::type_index marker,
                                      const std::vector<std::any>& arguments, int filter) const;
    std::vector<const MethodInfo*> MarkedMethods(std::type_index type, std::type_index marker,
                                                 int filter) const;
    std::any Invoke(const MethodInfo* method, void* object, std::string_view name,
                    const std::vector<std::any>& arguments) const;
    std::any Read(std::type_index type, const void* object, std::string_view name) const;
    void Write(std::type_index type, void* object, std::string_view name,
               const std::any& value) const;

    std::unordered_map<std::type_index, TypeMembers> types_;
};

}  // namespace ZazeZode::Common
