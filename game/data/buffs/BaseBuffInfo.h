#pragma once

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The value of a buff; its kind says whether the value is a fraction or a count. A plain
// info is neither and shows no value.
class BaseBuffInfo {
    BUNKER_TYPE("ZazeZode.Game", BaseBuffInfo, "ZazeZode.Game")

public:
    BaseBuffInfo() = default;
    explicit BaseBuffInfo(float value) : Value(value) {}
    virtual ~BaseBuffInfo() = default;

    float Value = 0;

    virtual void VisitFields(Platform::JsonFields& fields) { fields("Value", Value); }
};

}  // namespace ZazeZode::Game
