#include "platform/async/ExceptionMessage.h"

namespace Platform::Internal {

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Platform::Internal
