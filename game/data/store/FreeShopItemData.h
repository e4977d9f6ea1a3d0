#pragma once

#include "game/data/store/StoreShopItemData.h"

namespace ZazeZode::Game {

// A candidate of the free gift, drawn by Weight.
class FreeShopItemData : public StoreShopItemData {
    BUNKER_TYPE("ZazeZode.Game", FreeShopItemData, "ZazeZode.Game")

public:
    int Weight = 0;

    void VisitFields(Platform::JsonFields& fields) override {
        StoreShopItemData::VisitFields(fields);
        fields("Weight", Weight);
    }
};

}  // namespace ZazeZode::Game
