#pragma once

#include "game/data/store/RealShopItemData.h"
#include "platform/engine/ColorF.h"

namespace ZazeZode::Game {

// A rocket pack, with the three colours of its card.
class RocketShopItemData : public RealShopItemData {
    BUNKER_TYPE("ZazeZode.Game", RocketShopItemData, "ZazeZode.Game")

public:
    Platform::ColorF MainColor;
    Platform::ColorF LightColor;
    Platform::ColorF DarkColor;

    void VisitFields(Platform::JsonFields& fields) override {
        RealShopItemData::VisitFields(fields);
        fields("MainColor", MainColor);
        fields("LightColor", LightColor);
        fields("DarkColor", DarkColor);
    }
};

}  // namespace ZazeZode::Game
