#pragma once

namespace ZazeZode::Modules::Tutorial::Screens {

// A plain value handed to a tutorial action.
template <class T>
class IValueClass {
public:
    virtual ~IValueClass() = default;

    virtual T Value() const = 0;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
