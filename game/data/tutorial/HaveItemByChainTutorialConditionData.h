#pragma once

#include <utility>

#include "game/data/keys/ItemsChainKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while the board has an item of any grade of the chain.
class HaveItemByChainTutorialConditionData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveItemByChainTutorialConditionData,
                "Tarnwell")

public:
    HaveItemByChainTutorialConditionData() = default;
    explicit HaveItemByChainTutorialConditionData(ZazeZode::Game::ItemsChainKey value)
        : chainKey_(std::move(value)) {}

    const ZazeZode::Game::ItemsChainKey& ChainKey() const { return chainKey_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("ChainKey", chainKey_);
    }

private:
    ZazeZode::Game::ItemsChainKey chainKey_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
