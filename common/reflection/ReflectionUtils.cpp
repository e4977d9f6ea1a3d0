#include "common/reflection/ReflectionUtils.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Common {

namespace {

const std::string kTag = Platform::LogTag("ReflectionUtils");

}  // namespace

const TypeMembers* ReflectionUtils::Find(std::type_index type) const {
    const auto found = types_.find(type);
    return found == types_.end() ? nullptr : &found->second;
}

const MethodInfo* ReflectionUtils::GetMethod(std::type_index type, std::string_view name,
                                             const std::vector<std::any>& arguments,
                                             int filter) const {
    const TypeMembers* members = Find(type);
    if (members == nullptr) return nullptr;
    for (const MethodInfo& method : members->methods) {
        if (method.name == name && method.parameters.size() == arguments.size() &&
            MemberFlags::Matches(method.flags, filter)) {
            return &method;
        }
    }
    return nullptr;
}

const MethodInfo* ReflectionUtils::GetMarkedMethod(std::type_index type, std::type_index marker,
                                                   const std::vector<std::any>& arguments,
                                                   int filter) const {
    const TypeMembers* members = Find(type);
    if (members == nullptr) return nullptr;
    for (const MethodInfo& method : members->methods) {
        if (MemberFlags::Matches(method.flags, filter) && method.HasMarker(marker) &&
            ComparisonParameters(method.parameters, arguments)) {
            return &method;
        }
    }
    return nullptr;
}

std::vector<const MethodInfo*> ReflectionUtils::MarkedMethods(std::type_index type,
                                                              std::type_index marker,
                                                              int filter) const {
    std::vector<const MethodInfo*> found;
    if (const TypeMembers* members = Find(type)) {
        for (const MethodInfo& method : members->methods) {
            if (MemberFlags::Matches(method.flags, filter) && method.HasMarker(marker)) {
                found.push_back(&method);
            }
        }
    }
    return found;
}

std::any ReflectionUtils::Invoke(const MethodInfo* method, void* object, std::string_view name,
                                 const std::vector<std::any>& arguments) const {
    if (method == nullptr) {
        Platform::Log::Error(kTag + "No method " + std::string(name) + " taking " +
                             std::to_string(arguments.size()) + " arguments");
        return {};
    }
    return method->invoke(object, arguments);
}

std::any ReflectionUtils::InvokeStaticMethod(std::type_index type, std::string_view name,
                                             const std::vector<std::any>& arguments) {
    const MethodInfo* method = GetMethod(type, name, arguments, MemberFlags::flattenFlags);
    if (method != nullptr && method->generic) {
        Platform::Log::Error(kTag + "Method " + std::string(name) + " is generic");
        return {};
    }
    return Invoke(method, nullptr, name, arguments);
}

std::any ReflectionUtils::InvokeStaticGenericMethod(std::type_index type, std::string_view name,
                                                    const std::vector<std::any>& arguments) {
    const MethodInfo* method = GetMethod(type, name, arguments, MemberFlags::flattenFlags);
    if (method != nullptr && !method->generic) {
        Platform::Log::Error(kTag + "Method " + std::string(name) + " is not generic");
        return {};
    }
    return Invoke(method, nullptr, name, arguments);
}

std::vector<const std::vector<std::any>*> ReflectionUtils::TypeAttributes(std::type_index type,
                                                                          bool inherit) const {
    std::vector<const std::vector<std::any>*> lists;
    std::vector<std::type_index> pending = {type};
    std::vector<std::type_index> seen;
    while (!pending.empty()) {
        const std::type_index current = pending.front();
        pending.erase(pending.begin());
        if (std::find(seen.begin(), seen.end(), current) != seen.end()) continue;
        seen.push_back(current);
        const TypeMembers* members = Find(current);
        if (members == nullptr) continue;
        lists.push_back(&members->attributes);
        if (!inherit) break;
        pending.insert(pending.begin(), members->bases.begin(), members->bases.end());
    }
    return lists;
}

bool ReflectionUtils::ComparisonParameters(const std::vector<ParameterInfo>& parameters,
                                           const std::vector<std::any>& arguments) {
    if (arguments.size() < parameters.size()) return false;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const std::any& argument = arguments[index];
        const bool matches = argument.has_value()
                                 ? std::type_index(argument.type()) == parameters[index].type
                                 : parameters[index].acceptsNull;
        if (!matches) return false;
    }
    return true;
}

std::any ReflectionUtils::CreateInstance(std::type_index type,
                                         const std::vector<std::any>& arguments) const {
    if (type == std::type_index(typeid(std::string))) return std::string();
    const TypeMembers* members = Find(type);
    if (members == nullptr || !members->construct) {
        Platform::Log::Error(kTag + "No constructor of " + Platform::DescribeType(type));
        return {};
    }
    return members->construct(arguments);
}

std::any ReflectionUtils::Read(std::type_index type, const void* object,
                               std::string_view name) const {
    const TypeMembers* members = Find(type);
    if (members == nullptr) return {};
    for (const MemberInfo& member : members->members) {
        if (member.name == name && member.get &&
            MemberFlags::Matches(member.flags, MemberFlags::instanceFlags)) {
            return member.get(object);
        }
    }
    return {};
}

void ReflectionUtils::Write(std::type_index type, void* object, std::string_view name,
                            const std::any& value) const {
    const TypeMembers* members = Find(type);
    if (members == nullptr) return;
    for (const MemberInfo& member : members->members) {
        if (member.name == name && member.set &&
            MemberFlags::Matches(member.flags, MemberFlags::instanceFlags)) {
            member.set(object, value);
        }
    }
}

}  // namespace ZazeZode::Common
