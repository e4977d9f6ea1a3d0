#include "tools/devserver/TimeService.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "common/net/UrlPath.h"

namespace DevServer {

namespace {

// The client's path when the deployment names no time service.
constexpr std::string_view DefaultTimePath = "/api/gettime";

nlohmann::json Envelope(int errorCode, std::string message) {
    return {
        {"action", "gettime"}, {"error_code", errorCode}, {"error_message", std::move(message)}};
}

}  // namespace

bool TimeServiceSettings::Load(const std::filesystem::path& contentDir,
                               TimeServiceSettings& settings, std::string& error) {
    const std::filesystem::path path = contentDir / "settings" / "deployment.json";
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        error = "no " + path.string();
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json document = nlohmann::json::parse(text.str());
        const nlohmann::json& section = document.at("server_time");
        const std::string url = section.value("url", std::string());
        settings.path = url.empty() ? std::string(DefaultTimePath)
                                    : std::string(ZazeZode::Common::Utils::UrlPath(url));
        if (section.contains("salt_key"))
            settings.saltKey = section.at("salt_key").get<std::string>();
        settings.apiKey = section.at("api_key").get<std::string>();
    } catch (const nlohmann::json::exception& failure) {
        error = path.string() + ": " + failure.what();
        return false;
    }
    return true;
}

TimeService::TimeService(TimeServiceSettings settings, std::function<std::int64_t()> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {}

std::string TimeService::Md5(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        std::array<char, 3> pair{};
        std::snprintf(pair.data(), pair.size(), "%02x", digest[i]);
        hex += pair.data();
    }
    return hex;
}

void TimeService::Register(httplib::Server& server) const {
    // The handler keeps its own copies: the service object need not outlive the server.
    server.Post(settings_.path, [settings = settings_, clock = clock_](
                                    const httplib::Request& request, httplib::Response& reply) {
        std::string salt;
        if (request.has_param(settings.saltKey)) {
            salt = request.get_param_value(settings.saltKey);
        } else if (request.has_file(settings.saltKey)) {
            salt = request.get_file_value(settings.saltKey).content;
        }
        nlohmann::json answer;
        if (salt.empty()) {
            answer = Envelope(1, "missing " + settings.saltKey);
        } else {
            const std::string time = std::to_string(clock());
            answer = Envelope(0, "");
            answer["response"] = {{"time", time}, {"out_key", Md5(time + salt + settings.apiKey)}};
        }
        reply.set_content(answer.dump(), "application/json");
    });
}

}  // namespace DevServer
