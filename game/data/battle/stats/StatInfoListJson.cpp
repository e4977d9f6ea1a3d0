#include "game/data/battle/stats/StatInfoListJson.h"

#include <string>
#include <utility>

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonTypes.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Managers::Battle {

namespace {

// The tag of a stat element, or why it is dropped.
bool IsKnownStat(const Platform::JsonValue& item, std::string& problem) {
    if (!item.is_object()) {
        problem = "an element that is no object";
        return false;
    }
    auto tag = item.find("$type");
    if (tag == item.end() || !tag->is_string()) {
        problem = "an element without a type";
        return false;
    }
    const std::string& text = tag->get_ref<const std::string&>();
    if (Platform::JsonTypes<StatInfo>::FindByTag(text)) return true;
    problem = "an element of the unknown type " + text;
    return false;
}

}  // namespace

void StatInfoListJson::Read(const Platform::JsonValue& in, StatInfoList& list,
                            const Platform::JsonReader& reader) {
    if (!in.is_array()) Platform::JsonDetail::Mismatch("a list", in);
    StatInfoList fresh;
    fresh.reserve(in.size());
    std::size_t index = 0;
    for (const Platform::JsonValue& item : in) {
        std::string problem;
        if (!IsKnownStat(item, problem)) {
            Platform::Log::Error(Platform::LogTag("StatInfo") + "Dropped " + problem +
                                 " at index " + std::to_string(index) + " of a stat list");
            ++index;
            continue;
        }
        std::shared_ptr<StatInfo> stat;
        Platform::JsonDetail::AtIndex(index++,
                                      [&] { Platform::JsonDetail::ReadValue(stat, item, reader); });
        if (stat) fresh.push_back(std::move(stat));
    }
    list = std::move(fresh);
}

}  // namespace Tarnwell::Game::Managers::Battle
