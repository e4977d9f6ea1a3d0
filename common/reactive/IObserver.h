#pragma once
// The framework's own observer of value-less events.

#include <exception>

namespace ZazeZode::Common::Utils {

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext() = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

}  // namespace ZazeZode::Common::Utils
