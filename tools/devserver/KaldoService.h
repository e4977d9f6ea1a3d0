#pragma once
// The player backend: POST <api>/version/check answers the resource archive of
// <data>/kaldo/version.json ({"version": "1", "player_group": "0"} unless changed) and asks
// a first launch for the app report; POST <api>/appcheck takes the report; POST
// <api>/code/use redeems the codes of <data>/kaldo/codes.json (upper case), each once per
// device and server run, whatever the letter case it is sent in. A few codes are written
// there when the file is missing. Every request must carry the deployment's kaldo_key.

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace DevServer {

struct KaldoServiceSettings {
    // The path part of the deployment's address, or "/kaldo".
    std::string apiPath = "/kaldo";
    std::string apiKey;

    // The "kaldo" section of <content>/settings/deployment.json; false with a reason when the
    // file does not fit.
    static bool Load(const std::filesystem::path& contentDir, KaldoServiceSettings& settings,
                     std::string& error);
};

class KaldoService {
public:
    KaldoService(KaldoServiceSettings settings, std::filesystem::path dataDir);

    // Writes the default codes when the folder has none.
    void Register(httplib::Server& server) const;

private:
    KaldoServiceSettings settings_;
    std::filesystem::path folder_;
};

}  // namespace DevServer
