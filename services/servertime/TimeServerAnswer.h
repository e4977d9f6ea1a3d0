#pragma once

#include "common/net/RequestResult.h"
#include "services/servertime/TimeResult.h"

namespace ZazeZode::Services {

// The time service's whole answer as one record: Action ("action"), ErrorCode
// ("error_code") and Answer ("response", time and out_key), filled from its text by
// Deserialize. The manager reads answers through its request instead.
class TimeServerAnswer final : public Common::Utils::RequestResult<TimeResult> {
public:
    using Response = TimeResult;
};

}  // namespace ZazeZode::Services
