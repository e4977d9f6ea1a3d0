#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Core {

// One row of an entity config. Components are owned by the row; the pointers handed out
// live as long as the row.
class IConfigData {
public:
    virtual ~IConfigData() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Prefix() const = 0;
    virtual const std::string& Title() const = 0;

    // Typed components first, then the base ones.
    virtual std::vector<IBaseComponent*> GetComponents() const = 0;
    // The first component whose exact class is `type`, base components first.
    virtual IBaseComponent* GetComponent(std::type_index type) const = 0;
    // The first component that matches, base components first (the order of lookups).
    virtual IBaseComponent* FindInLookupOrder(
        const std::function<bool(IBaseComponent&)>& match) const = 0;

    // The first component of kind T or a class derived from it, base components first.
    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        FindInLookupOrder([&found](IBaseComponent& component) {
            found = dynamic_cast<T*>(&component);
            return found != nullptr;
        });
        return found;
    }

    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }

    // Typed components of kind T, then base ones.
    template <class T>
    std::vector<T*> GetComponentsOfType() const {
        std::vector<T*> result;
        for (IBaseComponent* component : GetComponents()) {
            if (T* typed = dynamic_cast<T*>(component)) result.push_back(typed);
        }
        return result;
    }
};

}  // namespace ZazeZode::Core
