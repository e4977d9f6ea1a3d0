/*
 * Turns the delta weights of one hero level from a JSON object into a list of pairs and back. The
 * delta travels as the member's name in text, so reading parses it and writing prints it again.
 */
#include "game/data/battle/equipments/HeroLevelData.h"

#include <charconv>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Tarnwell::Game::Data::Equipments {

void HeroLevelData::ReadDeltaChances(const Platform::JsonValue& in,
                                     std::vector<DeltaChance>& target,
                                     const Platform::JsonReader& reader) {
    if (!in.is_object()) Platform::JsonDetail::Mismatch("an object", in);
    // Filled aside and moved into target at the end, so a member that throws leaves the old
    // weights in place.
    std::vector<DeltaChance> fresh;
    fresh.reserve(in.size());
    for (auto member = in.begin(); member != in.end(); ++member) {
        const std::string& name = member.key();
        const Platform::JsonValue& weight = member.value();
        Platform::JsonDetail::AtMember(name, [&] {
            std::int32_t delta = 0;
            const char* end = name.data() + name.size();
            const auto [at, error] = std::from_chars(name.data(), end, delta);
            // A minus sign parses, a plus or a leading space doesn't. "-1" gives -1; "2x" stops
            // before the x, so at isn't end and the name is refused.
            if (error != std::errc() || at != end || name.empty()) {
                Platform::JsonDetail::Fail("a level delta must be a whole number");
            }
            float chance = 0.0f;
            Platform::JsonDetail::ReadValue(chance, weight, reader);
            fresh.emplace_back(delta, chance);
        });
    }
    target = std::move(fresh);
}

void HeroLevelData::WriteDeltaChances(const std::vector<DeltaChance>& chances,
                                      Platform::JsonValue& out) {
    out = Platform::JsonValue::object();
    for (const auto& [delta, chance] : chances) {
        Platform::JsonDetail::WriteValue(chance, out[std::to_string(delta)]);
    }
}

}  // namespace Tarnwell::Game::Data::Equipments
