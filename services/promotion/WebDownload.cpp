/*
 * Runs one GET as a coroutine and turns each way it can end into an AsyncResult. The address and
 * the presence of a client are checked before a request is built, so those failures send nothing.
 */
#include "services/promotion/WebDownload.h"

#include <chrono>
#include <utility>

#include "common/net/UrlPath.h"
#include "platform/net/WebClient.h"

namespace ZazeZode::Modules::TWGames {

Platform::Task<Common::Utils::AsyncResult<std::vector<std::uint8_t>>> WebDownload(
    std::string url, std::int32_t timeoutSeconds, std::size_t maxBytes) {
    using Result = Common::Utils::AsyncResult<std::vector<std::uint8_t>>;
    // Must come before url is moved into the request, as the failure text still quotes it.
    if (!Common::Utils::IsHttpUrl(url)) {
        co_return Result::Failure(-1, "Only http and https addresses are fetched: " + url);
    }
    Platform::WebClient* client = Platform::WebClient::TryCurrent();
    if (client == nullptr) co_return Result::Failure(-1, "No web client");
    Platform::WebRequest request;
    request.Method = "GET";
    request.Url = std::move(url);
    request.Timeout = std::chrono::seconds(timeoutSeconds);
    request.MaxAnswerBytes = maxBytes;
    Platform::Task<Platform::WebResponse> sent = client->SendAsync(std::move(request));
    Platform::WebResponse response = co_await std::move(sent);
    if (response.Result != Platform::WebRequestResult::Success) {
        // The client's own error text is preferred; when it is empty, the name of the result code
        // stands in for it.
        co_return Result::Failure(-1, response.Error.empty()
                                          ? std::string(Platform::ToString(response.Result))
                                          : response.Error);
    }
    co_return Result(std::move(response.Data));
}

}  // namespace ZazeZode::Modules::TWGames
