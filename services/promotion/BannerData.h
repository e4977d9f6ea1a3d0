#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/net/BoolJsonConverter.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Modules::TWGames {

// One banner of the promotion list; two banners are the same when their ids are.
struct BannerData {
    std::int32_t banner_id = 0;
    std::string url_shema;
    // The store id of the promoted app.
    std::string link;
    std::string name;
    Platform::JsonValue date;
    // The address of the icon picture.
    std::string img;
    bool is_big = false;

    bool operator==(const BannerData& other) const { return banner_id == other.banner_id; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("banner_id", banner_id)("url_shema", url_shema)("link", link)("name", name);
        fields("date", date)("img", img);
        fields.Custom("is_big", is_big, Common::Utils::BoolJsonConverter::ReadValue);
    }
};

// The body of the list address: plain JSON, no envelope.
struct RootResponse {
    struct Response {
        std::string page_name;
        std::optional<std::vector<BannerData>> banners;

        void VisitFields(Platform::JsonFields& fields) {
            fields("page_name", page_name)("banners", banners);
        }
    };

    std::optional<Response> response;

    void VisitFields(Platform::JsonFields& fields) { fields("response", response); }
};

}  // namespace ZazeZode::Modules::TWGames
