#pragma once

#include <functional>
#include <type_traits>

namespace ZazeZode::Common {

// Calls an optional callback only when it is set; an unset one gives the default of its
// result (false, 0, null).
struct DelegateUtils {
    template <class R, class... Params, class... Args>
    static R SafeInvoke(const std::function<R(Params...)>& callback, Args&&... arguments) {
        if (callback) return callback(std::forward<Args>(arguments)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

}  // namespace ZazeZode::Common
