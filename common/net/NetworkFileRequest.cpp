#include "common/net/NetworkFileRequest.h"

namespace ZazeZode::Common::Utils {

AsyncResult<> NetworkFileRequest::ValidateResult(const Platform::WebResponse& webRequest) {
    if (webRequest.IsDone) return {};
    return AsyncResult<>(1, "Download URL=[" + URL() + "] failing with error: " + webRequest.Error);
}

}  // namespace ZazeZode::Common::Utils
