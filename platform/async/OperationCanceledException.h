#pragma once
// Thrown where a cancelled operation cannot answer with a value; a task that ends with it
// counts as cancelled, not faulted, and is never logged as a failure.

#include <stdexcept>

namespace Platform {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform
