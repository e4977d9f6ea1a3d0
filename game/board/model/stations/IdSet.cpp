/*
 * Grows a hash index and an ordered list in step, and writes and reads the list as a JSON array.
 */
#include "game/board/model/stations/IdSet.h"

#include "platform/json/JsonError.h"

namespace Tarnwell::Game::Board {

bool IdSet::Add(const std::string& id) {
    if (!index_.insert(id).second) return false;
    ids_.push_back(id);
    return true;
}

void IdSet::WriteJson(Platform::JsonValue& out) const {
    out = Platform::JsonValue::array();
    for (const std::string& id : ids_) out.push_back(id);
}

void IdSet::ReadJson(const Platform::JsonValue& in) {
    if (!in.is_array()) throw Platform::JsonError("expected an array of ids");
    // Filled apart and moved in last, so a throw on a bad element leaves this set as it was.
    IdSet read;
    for (const Platform::JsonValue& id : in) {
        if (!id.is_string()) throw Platform::JsonError("expected an id text");
        read.Add(id.get<std::string>());
    }
    *this = std::move(read);
}

}  // namespace Tarnwell::Game::Board
