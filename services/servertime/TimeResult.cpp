#include "services/servertime/TimeResult.h"

#include <charconv>

#include "common/net/RequestResult.h"

namespace ZazeZode::Services {

std::optional<std::int64_t> TimeResult::Time() const {
    if (!TimeText || TimeText->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* begin = TimeText->data();
    const char* end = begin + TimeText->size();
    const auto [last, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

void TimeResult::VisitFields(Platform::JsonFields& fields) {
    // Servers send these loosely typed: a number is read as its text.
    fields.Custom("time", TimeText, [](const Platform::JsonValue& token, auto& member) {
        std::string text;
        Common::Utils::RequestResult<>::ReadText(token, text);
        member = std::move(text);
    });
    fields.Custom("out_key", OutKey, &Common::Utils::RequestResult<>::ReadText);
}

}  // namespace ZazeZode::Services
