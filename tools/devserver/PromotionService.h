#pragma once
// The promotion list: GET <list> answers {"response": {"page_name", "banners": [...]}} from
// <data>/promotion/banners.json, or three banners of its own when that file is missing,
// whose icons it draws itself: GET <list>/icons/<id>.png.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace DevServer {

struct PromotionServiceSettings {
    // The path part of the deployment's android_url, or "/promotion/banners".
    std::string listPath = "/promotion/banners";

    static bool Load(const std::filesystem::path& contentDir, PromotionServiceSettings& settings,
                     std::string& error);
};

class PromotionService {
public:
    PromotionService(PromotionServiceSettings settings, std::filesystem::path dataDir);

    void Register(httplib::Server& server) const;

    // A PNG of size x size pixels of one colour with a lighter disc (0xRRGGBB).
    static std::vector<std::uint8_t> IconPng(int size, std::uint32_t colour);

private:
    PromotionServiceSettings settings_;
    std::filesystem::path folder_;
};

}  // namespace DevServer
