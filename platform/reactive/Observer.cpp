#include "platform/reactive/Observer.h"

#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace Platform::Detail {

void ReportUnhandledError(std::exception_ptr error) {
    std::string what = "unknown error";
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
        }
    }
    Log::Error(LogTag("Reactive") + "Unhandled error in a subscription: " + what);
}

}  // namespace Platform::Detail
