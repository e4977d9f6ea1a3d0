/*
 * Maps a stat kind to the localization term of its name. StatItem asks Of for the term and looks
 * up the translation itself, so nothing here depends on the current language.
 */
#pragma once

#include <optional>
#include <string>

#include "game/data/battle/stats/BattleStatType.h"

namespace Tarnwell::Game::UI::Equipments {

// The terms of the stat names.
struct StatsLocalizeKeys {
    // The term for the Health kind, whose word differs from the kind's own name.
    static constexpr const char* hp = "BattleEquipments/HP";
    // StatItem shows the term itself when no translation is found, so a term that does not match
    // the localization data becomes visible on the row as, for example,
    // "BattleEquipments/DAMAGE:".
    static constexpr const char* damage = "BattleEquipments/DAMAGE";
    static constexpr const char* regen = "BattleEquipments/REGEN";
    static constexpr const char* combo = "BattleEquipments/COMBO";
    static constexpr const char* crit = "BattleEquipments/CRIT";
    static constexpr const char* lifeSteal = "BattleEquipments/LIFESTEAL";
    static constexpr const char* escape = "BattleEquipments/ESCAPE";
    static constexpr const char* stun = "BattleEquipments/STUN";
    static constexpr const char* poison = "BattleEquipments/POISON";
    // The terms of the Anti kinds put ANTI_ before the word of the plain kind, so AntiCrit pairs
    // with CRIT.
    static constexpr const char* antiCrit = "BattleEquipments/ANTI_CRIT";
    static constexpr const char* antiStun = "BattleEquipments/ANTI_STUN";
    static constexpr const char* antiPoison = "BattleEquipments/ANTI_POISON";
    // LIFESTEAL stays one word here, as in the plain term, although the kind's name has a capital
    // inside.
    static constexpr const char* antiLifeSteal = "BattleEquipments/ANTI_LIFESTEAL";
    static constexpr const char* antiCombo = "BattleEquipments/ANTI_COMBO";
    static constexpr const char* antiEscape = "BattleEquipments/ANTI_ESCAPE";
    static constexpr const char* antiRegen = "BattleEquipments/ANTI_REGEN";
    static constexpr const char* speed = "BattleEquipments/SPEED";

    // None for a number that is no stat kind.
    static std::optional<std::string> Of(Managers::Battle::BattleStatType type) {
        using Managers::Battle::BattleStatType;
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // out a kind added without a term. A new kind needs both a constant above and a case here.
        switch (type) {
            case BattleStatType::Health:
                return hp;
            case BattleStatType::Damage:
                return damage;
            case BattleStatType::Crit:
                return crit;
            case BattleStatType::Combo:
                return combo;
            case BattleStatType::LifeSteal:
                return lifeSteal;
            case BattleStatType::Speed:
                return speed;
            case BattleStatType::Stun:
                return stun;
            case BattleStatType::Poison:
                return poison;
            case BattleStatType::Escape:
                return escape;
            case BattleStatType::Regen:
                return regen;
            case BattleStatType::AntiCrit:
                return antiCrit;
            case BattleStatType::AntiStun:
                return antiStun;
            case BattleStatType::AntiPoison:
                return antiPoison;
            case BattleStatType::AntiLifeSteal:
                return antiLifeSteal;
            case BattleStatType::AntiCombo:
                return antiCombo;
            case BattleStatType::AntiEscape:
                return antiEscape;
            case BattleStatType::AntiRegen:
                return antiRegen;
        }
        // Reached when the value matches no case, such as a number cast to the enum.
        // StatItem::Init then logs the number and leaves the row alone.
        return std::nullopt;
    }
};

}  // namespace Tarnwell::Game::UI::Equipments
