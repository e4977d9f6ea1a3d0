#pragma once

#include "common/net/NetworkFileRequest.h"

namespace ZazeZode::Common::Utils {

// The same as NetworkFileRequest, under the name some services use.
class NetworkPostFileRequest : public NetworkFileRequest {
public:
    using NetworkFileRequest::NetworkFileRequest;
};

}  // namespace ZazeZode::Common::Utils
