#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/buffs/BaseBuffInfo.h"
#include "game/data/buffs/ILocalizeParam.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// One buff: a change of one game quantity, by the value of its info. The kind says which
// quantity and which target (an energy, a chain, an enemy); the buff registry adds a new buff
// to the one its IsEqualsBuff names.
class BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", BaseBuffData, "ZazeZode.Game")

public:
    using DescriptionInfo = std::pair<std::string, std::vector<std::shared_ptr<ILocalizeParam>>>;

    BaseBuffData() = default;
    explicit BaseBuffData(std::shared_ptr<BaseBuffInfo> info) : Info(std::move(info)) {}
    virtual ~BaseBuffData() = default;

    std::shared_ptr<BaseBuffInfo> Info;

    // The term of the buff's description.
    virtual std::string DescriptionKey() const = 0;
    // Whether the value text keeps its leading "+".
    virtual bool WithSign() const { return true; }
    // The other buff is of this kind and aims at the same target.
    virtual bool IsEqualsBuff(const BaseBuffData& other) const = 0;
    virtual DescriptionInfo GetDescriptionInfo() const { return {DescriptionKey(), {}}; }

    // "+25%" for a fraction of 0.25, "+3" for a count of 3, nothing without a value kind.
    std::string GetValue() const;

    virtual void VisitFields(Platform::JsonFields& fields) { fields("Info", Info); }

protected:
    template <class T>
    static bool IsKind(const BaseBuffData& other) {
        return dynamic_cast<const T*>(&other) != nullptr;
    }
};

}  // namespace ZazeZode::Game
