#pragma once
// One web request to the game's services: an HTML form plus custom headers, sent once with a
// time-out through the current Platform::WebClient; the outcome is always an AsyncResult.
// A failed transfer gives the HTTP status (0 when no answer came) and a full diagnostic of
// the exchange, with secrets left out (RequestRedaction).

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/net/FileData.h"
#include "common/net/JsonObjectMark.h"
#include "common/utils/AsyncResult.h"
#include "common/utils/DisplayText.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

namespace ZazeZode::Common::Utils {

namespace NetworkDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Pointer = requires(const T& value) {
    typename T::element_type;
    value.get();
    static_cast<bool>(value);
};

template <class T>
concept Text =
    std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<std::decay_t<T>>;

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class T>
concept HasText = std::is_arithmetic_v<T> || std::is_enum_v<T> || HasToString<T>;

}  // namespace NetworkDetail

class NetworkRequest {
public:
    NetworkRequest(std::string url, std::int32_t timeout)
        : url_(std::move(url)), timeout_(timeout) {}
    virtual ~NetworkRequest() = default;
    NetworkRequest(const NetworkRequest&) = delete;
    NetworkRequest& operator=(const NetworkRequest&) = delete;

    virtual std::string Method() const = 0;

    const std::string& URL() const { return url_; }
    void SetURL(std::string url) { url_ = std::move(url); }
    // Seconds for the whole transfer; 0 or less waits without limit.
    std::int32_t Timeout() const { return timeout_; }
    void SetTimeout(std::int32_t seconds) { timeout_ = seconds; }

    // One form field by the kind of value: a list adds "key[0]", "key[1]"... (nested lists
    // nest the brackets); an absent value adds the empty text; a record with the JSON-object
    // mark adds its JSON text as a binary part; anything else its text form ("True" and
    // "False" for flags).
    template <class V>
    void AddValue(std::string_view key, const V& value) {
        using U = std::remove_cvref_t<V>;
        if constexpr (std::same_as<U, std::nullptr_t> || std::same_as<U, std::nullopt_t>) {
            AddText(key, {});
        } else if constexpr (std::is_array_v<U> &&
                             std::is_convertible_v<const U&, std::string_view>) {
            AddText(key, std::string_view(value));
        } else if constexpr (std::same_as<U, const char*> || std::same_as<U, char*>) {
            AddText(key, value ? std::string_view(value) : std::string_view());
        } else if constexpr (NetworkDetail::Text<U>) {
            AddText(key, std::string_view(value));
        } else if constexpr (NetworkDetail::IsOptional<U>::value || NetworkDetail::Pointer<U>) {
            if (value) {
                AddValue(key, *value);
            } else {
                AddText(key, {});
            }
        } else if constexpr (std::ranges::range<U> && !JsonObject<U>) {
            static_assert(!NetworkDetail::Map<U>,
                          "a map has no form field shape; send its JSON text");
            std::size_t index = 0;
            for (const auto& element : value) {
                AddValue(std::string(key) + "[" + std::to_string(index++) + "]", element);
            }
        } else if constexpr (JsonObject<U>) {
            const std::string json = Platform::Json::Serialize(value);
            form_.AddBinaryData(std::string(key),
                                std::vector<std::uint8_t>(json.begin(), json.end()));
        } else {
            static_assert(NetworkDetail::HasText<U>, "the value has no text form to send");
            AddText(key, DisplayText(value));
        }
    }

    void AddFile(std::string key, std::vector<std::uint8_t> data, std::string name,
                 std::string mime) {
        form_.AddBinaryData(std::move(key), std::move(data), std::move(name), std::move(mime));
    }
    void AddFile(const FileData& file) { AddFile(file.Key, file.Data, file.Name, file.Mime); }

    // A second call with the same key replaces the value and keeps the place.
    void AddHeader(std::string key, std::string value);
    const Platform::WebHeaders& CustomHeaders() const { return customHeaders_; }
    const Platform::WebForm& Form() const { return form_; }

    // Sends the request through Platform::WebClient::Current() and gives its outcome. A
    // cancelled token aborts it with OperationCanceledException.
    virtual Platform::Task<AsyncResult<>> Start(Platform::CancellationToken token = {});

protected:
    virtual Platform::WebDownloadHandler GetDownloadHandler() const {
        return Platform::WebDownloadHandler::Memory();
    }
    // Decides the outcome of a transfer that succeeded.
    virtual AsyncResult<> ValidateResult(const Platform::WebResponse& webRequest) = 0;

    void ClearForm() { form_ = {}; }
    // The answer as text, or "Not string answer".
    static std::string AnswerText(const Platform::WebResponse& webRequest);
    std::string RedactedBody() const;

private:
    void AddText(std::string_view key, std::string_view value) {
        form_.AddField(std::string(key), value);
    }

    Platform::WebForm form_;
    Platform::WebHeaders customHeaders_;
    std::string url_;
    std::int32_t timeout_;
};

}  // namespace ZazeZode::Common::Utils
