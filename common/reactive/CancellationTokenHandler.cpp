#include "common/reactive/CancellationTokenHandler.h"

namespace ZazeZode::Common {

CancellationTokenHandler::CancellationTokenHandler() {
    CreateTokenSource();
}

Platform::CancellationToken CancellationTokenHandler::Token() {
    if (canceled_) CreateTokenSource();
    return tokenSource_->Token();
}

void CancellationTokenHandler::CancelOperation() {
    if (canceled_) return;
    canceled_ = true;
    // Tokens handed out keep the cancelled state after the source is dropped.
    std::unique_ptr<Platform::CancellationTokenSource> source = std::move(tokenSource_);
    if (source) source->Cancel();
}

void CancellationTokenHandler::CreateTokenSource() {
    tokenSource_ = std::make_unique<Platform::CancellationTokenSource>();
    canceled_ = false;
}

}  // namespace ZazeZode::Common
