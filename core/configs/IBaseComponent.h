#pragma once

#include <string>

namespace ZazeZode::Core {

// A component of an entity row; component interfaces of the configs extend it.
class IBaseComponent {
public:
    virtual ~IBaseComponent() = default;

    virtual std::string Title() const = 0;
    virtual std::string GetTitle() const { return Title(); }
};

}  // namespace ZazeZode::Core
