#pragma once
// One reusable cancellation: each operation takes Token, CancelOperation cancels it once,
// and the next Token read starts a fresh cycle.

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"

namespace ZazeZode::Common {

class CancellationTokenHandler {
public:
    CancellationTokenHandler();

    Platform::CancellationToken Token();
    // Cancels the current source once (every callback runs even if one fails) and drops it.
    void CancelOperation();
    void CreateTokenSource();

private:
    std::unique_ptr<Platform::CancellationTokenSource> tokenSource_;
    bool canceled_ = false;
};

}  // namespace ZazeZode::Common
