#pragma once
// One transfer as the web client sends it. Built on the main thread and handed over whole.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Where the answer goes: kept in memory (the default), or streamed into a file that appears
// at its path only once the transfer has succeeded.
class WebDownloadHandler {
public:
    static WebDownloadHandler Memory() { return {}; }
    static WebDownloadHandler File(std::filesystem::path path) {
        WebDownloadHandler handler;
        handler.file_ = std::move(path);
        return handler;
    }

    bool IsFile() const { return file_.has_value(); }
    const std::filesystem::path& Path() const { return *file_; }

private:
    std::optional<std::filesystem::path> file_;
};

struct WebRequest {
    std::string Method = "GET";
    std::string Url;
    // The whole transfer, connection included; zero or less waits without limit.
    std::chrono::milliseconds Timeout{0};
    // Sent in this order; names must be tokens and values free of line breaks.
    WebHeaders Headers;
    // Raw upload body; nothing is uploaded when empty.
    std::vector<std::uint8_t> Body;
    WebDownloadHandler Download;
    // An answer kept in memory that grows past this fails with DataProcessingError.
    std::size_t MaxAnswerBytes = std::size_t{64} << 20;
};

}  // namespace Platform
