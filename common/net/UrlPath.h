#pragma once
// The path part of a URL, and the same path on another server (how --backend points every
// backend service at one local server while each keeps its own path).

#include <string>
#include <string_view>

namespace ZazeZode::Common::Utils {

// "https://host/api/x?y" gives "/api/x?y"; a URL without a path gives "/".
inline std::string_view UrlPath(std::string_view url) {
    std::size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    const std::size_t slash = url.find('/', start);
    return slash == std::string_view::npos ? std::string_view("/") : url.substr(slash);
}

// "https://host/api/x" on "http://127.0.0.1:8080/" gives "http://127.0.0.1:8080/api/x".
inline std::string UrlOnServer(std::string_view path, std::string_view server) {
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    return std::string(server) + std::string(path);
}

}  // namespace ZazeZode::Common::Utils
