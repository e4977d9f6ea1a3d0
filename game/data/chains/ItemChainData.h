#pragma once

#include <string>
#include <vector>

#include "game/data/GuidText.h"
#include "game/data/chains/MaxItemInChainData.h"
#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One merge ladder: Keys[0] is grade 1, and two equal items make the following key.
struct ItemChainData {
    std::string Name;
    std::string Id = GuidText::New();
    std::string LocalizeKey;
    std::vector<MergeItemKey> Keys;
    MaxItemInChainData MaxItemInChain;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Name", Name);
        fields("Id", Id);
        fields("LocalizeKey", LocalizeKey);
        fields("Keys", Keys);
        fields("MaxItemInChain", MaxItemInChain);
    }
};

}  // namespace ZazeZode::Game
