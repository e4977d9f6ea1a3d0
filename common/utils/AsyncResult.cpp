#include "common/utils/AsyncResult.h"

namespace ZazeZode::Common::Utils {

std::string AsyncResult<void>::ToString() const {
    if (Success()) return "Success";
    return "ErrorCode [" + std::to_string(*errorCode_) + "] " + errorMessage_;
}

}  // namespace ZazeZode::Common::Utils
