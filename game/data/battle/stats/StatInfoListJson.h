#pragma once

#include "game/data/battle/stats/StatInfo.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace Tarnwell::Game::Managers::Battle {

// Reads a saved list of stats, whose texts may come from outside (an imported save): each
// element is made only as one of the seventeen registered stat classes its "$type" names.
// An element with another tag, without one, or that is no object is dropped with a log line;
// the rest of the list is kept. Use it as the reader of a list member:
//   fields.Custom("stats", stats, &StatInfoListJson::Read);
class StatInfoListJson {
public:
    static void Read(const Platform::JsonValue& in, StatInfoList& list,
                     const Platform::JsonReader& reader);
};

}  // namespace Tarnwell::Game::Managers::Battle
