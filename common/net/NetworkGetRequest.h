#pragma once

#include "common/net/NetworkJsonRequest.h"
#include "platform/log/Log.h"

namespace ZazeZode::Common::Utils {

// A GET whose answer is the JSON envelope. Form fields given to it are dropped with an error
// line before sending, so it never carries a body.
template <class T>
class NetworkGetRequest : public NetworkJsonRequest<T> {
public:
    using NetworkJsonRequest<T>::NetworkJsonRequest;

    std::string Method() const override { return "GET"; }

    Platform::Task<AsyncResult<>> Start(Platform::CancellationToken token = {}) override {
        if (!this->Form().IsEmpty()) {
            Platform::Log::Error(
                "[NetworkGetRequest] Removing body data from GET request, because it's not "
                "working on IOS. URL: " +
                this->URL());
            this->ClearForm();
        }
        co_return co_await NetworkJsonRequest<T>::Start(std::move(token));
    }
};

}  // namespace ZazeZode::Common::Utils
