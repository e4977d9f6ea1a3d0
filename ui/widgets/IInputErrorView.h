#pragma once

#include <string>

namespace ZazeZode::UI {

// The error look of a text field and the message under it.
class IInputErrorView {
public:
    virtual ~IInputErrorView() = default;

    virtual bool IsError() const = 0;
    virtual void SetIsError(bool isError) = 0;
    virtual void SetErrorMessage(std::string message) = 0;
};

}  // namespace ZazeZode::UI
