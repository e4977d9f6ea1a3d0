#include "platform/async/WhenAll.h"

namespace Platform {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) {
        assert(task.IsValid() && "WhenAll over an empty task");
        co_await Internal::SettleAwaiter(task);
    }
    std::vector<Internal::TaskPromiseBase*> promises = Internal::PromisesOf(tasks);
    if (std::exception_ptr failure = Internal::FirstFailure(promises)) {
        tasks.clear();
        std::rethrow_exception(failure);
    }
}

}  // namespace Platform
