#pragma once
// The save exchange's server: POST <api>/state/save stores an uploaded save archive under its
// name, POST <api>/state/get-by-name answers the stored archive. Both check the request's
// signature, the MD5 of rand_key + key text + secret (the package name and the save name
// joined in opposite orders by the two commands), and the package name. Names are checked as
// the client checks them, so a name never leaves the service's data folder.

#include <cstddef>
#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace DevServer {

struct SaveServiceSettings {
    // The path part of the deployment's save server address; empty is the root.
    std::string apiPath;
    std::string secretKey;
    std::string packageName;
    // Larger uploads are refused.
    std::size_t maxArchiveBytes = 16 * 1024 * 1024;

    // The "save_exchange" section of <content>/settings/deployment.json; a missing section
    // gives the defaults; false with a reason when the file does not fit.
    static bool Load(const std::filesystem::path& contentDir, SaveServiceSettings& settings,
                     std::string& error);
};

class SaveService {
public:
    // Saves are kept as <dataDir>/saves/<name>.zip.
    SaveService(SaveServiceSettings settings, std::filesystem::path dataDir);

    void Register(httplib::Server& server) const;

private:
    SaveServiceSettings settings_;
    std::filesystem::path savesDir_;
};

}  // namespace DevServer
