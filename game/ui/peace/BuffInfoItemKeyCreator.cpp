/*
 * Builds a buff's key from its runtime class name and, for three kinds, an underscore and the key
 * of what the buff acts on. Buffs with equal strings fall together when summed.
 */
#include "game/ui/peace/BuffInfoItemKeyCreator.h"

#include <typeindex>

#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

namespace {

// The class name without its namespace, whichever separator the description uses.
std::string KindName(const ZazeZode::Game::BaseBuffData& buff) {
    // typeid on a polymorphic reference gives the actual class, so a SpawnBuffData passed as its
    // base is still named as a spawn buff.
    const std::string name = Platform::DescribeType(std::type_index(typeid(buff)));
    // The cut is at the last dot or colon, so "A.B" and "A::B" both give "B".
    const auto cut = name.find_last_of(".:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

std::string BuffInfoItemKeyCreator::CreateKey(const ZazeZode::Game::BaseBuffData& buff) {
    std::string suffix;
    if (const auto* energy = dynamic_cast<const ZazeZode::Game::EnergyCapacityBuffData*>(&buff)) {
        suffix = energy->EnergyKey.ToString();
    } else if (const auto* time = dynamic_cast<const ZazeZode::Game::TimeBuffData*>(&buff)) {
        suffix = time->ChainKey.ToString();
    } else if (const auto* spawn = dynamic_cast<const ZazeZode::Game::SpawnBuffData*>(&buff)) {
        // Only the first enemy counts: spawns for {a, b} and {a, c} share a key, and an empty list
        // leaves the bare kind.
        if (!spawn->EnemyKeys.empty()) suffix = spawn->EnemyKeys.front().ToString();
    }
    const std::string kind = KindName(buff);
    return suffix.empty() ? kind : kind + "_" + suffix;
}

}  // namespace Tarnwell::Game::UI::Peace
