#include "tools/devserver/PromotionService.h"

#include <httplib.h>
#include <zlib.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "tools/devserver/ServiceForm.h"

namespace DevServer {

namespace {

namespace fs = std::filesystem;

struct OwnBanner {
    int id;
    const char* link;
    const char* name;
    std::uint32_t colour;
};

constexpr std::array<OwnBanner, 3> OwnBanners = {{
    {101, "com.example.harbourtales", "Harbour Tales: Merge Adventure", 0x2E7D9A},
    {102, "com.example.starorchard", "Star Orchard: Merge Adventure", 0x7B4FB0},
    {103, "com.example.minerush", "  Mine Rush  ", 0xC9822B},
}};

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, std::string_view type,
           const std::vector<std::uint8_t>& data) {
    Append32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Append32(out, static_cast<std::uint32_t>(crc));
}

std::string RegexEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

bool PromotionServiceSettings::Load(const fs::path& contentDir, PromotionServiceSettings& settings,
                                    std::string& error) {
    std::optional<nlohmann::json> section;
    if (!ReadDeploymentSection(contentDir, "promotion", section, error)) return false;
    if (!section) return true;
    try {
        settings.listPath =
            ServicePath(section->value("android_url", std::string()), "/promotion/banners");
    } catch (const nlohmann::json::exception& failure) {
        error = "promotion: " + std::string(failure.what());
        return false;
    }
    return true;
}

PromotionService::PromotionService(PromotionServiceSettings settings, fs::path dataDir)
    : settings_(std::move(settings)), folder_(std::move(dataDir) / "promotion") {}

std::vector<std::uint8_t> PromotionService::IconPng(int size, std::uint32_t colour) {
    std::vector<std::uint8_t> rows;
    const int centre = size / 2;
    const int radius = size * 3 / 8;
    for (int y = 0; y < size; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const bool disc =
                (x - centre) * (x - centre) + (y - centre) * (y - centre) <= radius * radius;
            for (int shift = 16; shift >= 0; shift -= 8) {
                const int channel = (colour >> shift) & 0xFF;
                rows.push_back(static_cast<std::uint8_t>(disc ? (channel + 255) / 2 : channel));
            }
            rows.push_back(255);
        }
    }
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9);
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Append32(header, static_cast<std::uint32_t>(size));
    Append32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

void PromotionService::Register(httplib::Server& server) const {
    const std::string list = settings_.listPath;
    server.Get(
        list, [list, folder = folder_](const httplib::Request& request, httplib::Response& reply) {
            nlohmann::json banners;
            if (std::optional<nlohmann::json> own = ReadJsonFile(folder / "banners.json")) {
                banners = std::move(*own);
            } else {
                const std::string host = "http://" + request.get_header_value("Host");
                banners = nlohmann::json::array();
                for (const OwnBanner& banner : OwnBanners) {
                    banners.push_back(
                        {{"banner_id", banner.id},
                         {"url_shema", ""},
                         {"link", banner.link},
                         {"name", banner.name},
                         {"date", "2024-01-01T00:00:00"},
                         {"img", host + list + "/icons/" + std::to_string(banner.id) + ".png"},
                         {"is_big", false}});
                }
            }
            const nlohmann::json answer = {
                {"response", {{"page_name", "other_games"}, {"banners", std::move(banners)}}}};
            reply.set_content(answer.dump(), "application/json");
        });
    server.Get(RegexEscaped(list) + R"(/icons/(\d{1,9})\.png)",
               [](const httplib::Request& request, httplib::Response& reply) {
                   const int id = std::stoi(request.matches[1].str());
                   for (const OwnBanner& banner : OwnBanners) {
                       if (banner.id != id) continue;
                       const std::vector<std::uint8_t> png = IconPng(96, banner.colour);
                       reply.set_content(std::string(png.begin(), png.end()), "image/png");
                       return;
                   }
                   reply.status = 404;
               });
}

}  // namespace DevServer
