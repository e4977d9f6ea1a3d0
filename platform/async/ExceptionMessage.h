#pragma once
// The text a failure is logged with: what() of a standard exception, else a fixed phrase.

#include <exception>
#include <string>

namespace Platform::Internal {

std::string ExceptionMessage(const std::exception_ptr& error);

}  // namespace Platform::Internal
