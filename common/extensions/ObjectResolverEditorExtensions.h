#pragma once
// Resolving from the dependency-injection container where there may be none: tools run
// without a container and get the default (empty) result.

#include <type_traits>

namespace ZazeZode::Common {

class ObjectResolverEditorExtensions {
public:
    template <class T, class Resolver>
    static auto EditorSafeConfigResolve(Resolver* container)
        -> std::remove_cvref_t<decltype(container->template Resolve<T>())> {
        if (container == nullptr) return {};
        return container->template Resolve<T>();
    }
};

}  // namespace ZazeZode::Common
