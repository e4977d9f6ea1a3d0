#pragma once
// The time service: POST /api/gettime with the salt in a form field answers the current
// time, signed with the MD5 of time + salt + api key, in the backends' JSON envelope.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace DevServer {

struct TimeServiceSettings {
    std::string path = "/api/gettime";
    std::string saltKey = "rand_key";
    std::string apiKey;

    // The "server_time" section of <content>/settings/deployment.json; false with a reason
    // when the file is there but does not fit.
    static bool Load(const std::filesystem::path& contentDir, TimeServiceSettings& settings,
                     std::string& error);
};

class TimeService {
public:
    // clock: seconds since 1970.
    TimeService(TimeServiceSettings settings, std::function<std::int64_t()> clock);

    void Register(httplib::Server& server) const;

    // The lower-case hex MD5 of the text.
    static std::string Md5(const std::string& text);

private:
    TimeServiceSettings settings_;
    std::function<std::int64_t()> clock_;
};

}  // namespace DevServer
