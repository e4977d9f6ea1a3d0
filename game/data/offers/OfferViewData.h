#pragma once

#include "game/data/keys/OfferKey.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The views of one offer: compact in the offers bar, full in the store and the offer screen.
struct OfferViewData {
    OfferKey Key;
    Platform::AssetReference SmallController;
    Platform::AssetReference OfferController;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Key", Key);
        fields("SmallController", SmallController);
        fields("OfferController", OfferController);
    }
};

}  // namespace ZazeZode::Game
