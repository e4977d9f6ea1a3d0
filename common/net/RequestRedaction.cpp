#include "common/net/RequestRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ZazeZode::Common::Utils {

namespace {

constexpr std::array<std::string_view, 14> secretNames = {
    "kaldo_key",     "key",           "lp_token",   "trans_receipt", "signature",
    "response_data", "privk",         "session_id", "x-session-id",  "token",
    "password",      "authorization", "cookie",     "set-cookie"};

bool IsSecretWord(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(secretNames.begin(), secretNames.end(), lower) != secretNames.end();
}

}  // namespace

bool RequestRedaction::IsSecret(std::string_view name) {
    // "Player[soc][0][soc_id]" is checked as "Player", "soc", "0" and "soc_id".
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("[]", start);
        if (end == std::string_view::npos) end = name.size();
        if (end > start && IsSecretWord(name.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

std::string RequestRedaction::Body(const Platform::WebForm& form) {
    return form.Describe(&IsSecret);
}

std::string RequestRedaction::Headers(const Platform::WebForm& form) {
    std::string out;
    for (const auto& [name, value] : form.Headers()) {
        if (!out.empty()) out += "\n";
        out += name + ": " + (IsSecret(name) ? std::string("***") : value) + "\n";
    }
    return out;
}

}  // namespace ZazeZode::Common::Utils
