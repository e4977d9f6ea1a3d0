#pragma once

#include <string>

#include "game/data/feats/FeatType.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The goal of one feat. A feat that is not counted completes with its first progress step; a
// counted one once its progress reaches ProgressCollected.
class BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", BaseFeatData, "ZazeZode.Game")

public:
    virtual ~BaseFeatData() = default;

    bool IsCalculateble = false;
    bool IsPercent = false;
    float ProgressCollected = 1.0f;

    virtual FeatType Type() const = 0;
    // The term of the feat's title.
    virtual std::string LocalizeKey() const = 0;

    // The authoring tools' reset when IsCalculateble is switched.
    void SetCalculateble(bool value) {
        IsCalculateble = value;
        IsPercent = false;
        ProgressCollected = 1.0f;
    }

    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("IsCalculateble", IsCalculateble);
        fields("IsPercent", IsPercent);
        fields("ProgressCollected", ProgressCollected);
    }
};

}  // namespace ZazeZode::Game
