#pragma once
// Thrown for misuse of the container (a missing registration, a construction cycle, use after
// disposal). These are programmer errors: nothing in the running game is expected to catch it.

#include <stdexcept>
#include <string>

namespace Platform {

class ResolveException : public std::logic_error {
public:
    explicit ResolveException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Platform
