#pragma once
// The path part of a URL, and the same path on another server (how --backend points every
// backend service at one local server while each keeps its own path).

#include <string>
#include <string_view>

namespace ZazeZode::Common::Utils {

// An http or https address with a host and without spaces or control characters: the only
// kind the game fetches from addresses that come from outside.
inline bool IsHttpUrl(std::string_view url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    std::string scheme(url.substr(0, separator));
    for (char& c : scheme) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const std::string_view rest = url.substr(separator + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/';
}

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

// A service's base address on another server, without a trailing slash: the path of url
// (defaultPath when url is empty) on server. "https://host/api/" on "http://127.0.0.1:8080"
// gives "http://127.0.0.1:8080/api".
inline std::string BaseUrlOnServer(std::string_view url, std::string_view defaultPath,
                                   std::string_view server) {
    std::string_view path = url.empty() ? defaultPath : UrlPath(url);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return UrlOnServer(path, server);
}

}  // namespace ZazeZode::Common::Utils
