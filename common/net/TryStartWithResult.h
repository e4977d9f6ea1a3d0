#pragma once
// Starting a JSON request where a failure to start must not escape: without a web client, or
// when the transfer cannot start, the result is a failure as without a connection.

#include <exception>
#include <string>
#include <utility>

#include "common/net/NetworkJsonRequest.h"
#include "common/utils/AsyncResult.h"
#include "common/utils/ErrorCodes.h"

namespace ZazeZode::Common::Utils {

template <class T>
Platform::Task<AsyncResult<T>> TryStartWithResult(NetworkJsonRequest<T>& request) {
    AsyncResult<T> answer;
    try {
        Platform::Task<AsyncResult<T>> sent = request.StartWithResult();
        answer = co_await std::move(sent);
    } catch (const std::exception& error) {
        answer = AsyncResult<T>::Failure(ErrorCodes::InternetProblem,
                                         std::string("Request failed: ") + error.what());
    }
    co_return answer;
}

}  // namespace ZazeZode::Common::Utils
