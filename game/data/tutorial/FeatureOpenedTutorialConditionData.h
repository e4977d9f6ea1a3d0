#pragma once

#include <utility>

#include "game/data/keys/OpenConditionKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds once the feature is open.
class FeatureOpenedTutorialConditionData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", FeatureOpenedTutorialConditionData,
                "Tarnwell")

public:
    FeatureOpenedTutorialConditionData() = default;
    explicit FeatureOpenedTutorialConditionData(ZazeZode::Game::OpenConditionKey value)
        : key_(std::move(value)) {}

    const ZazeZode::Game::OpenConditionKey& Key() const { return key_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("Key", key_);
    }

private:
    ZazeZode::Game::OpenConditionKey key_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
