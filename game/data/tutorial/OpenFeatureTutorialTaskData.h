#pragma once

#include <utility>

#include "game/data/keys/OpenConditionKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace Tarnwell::Game::Data::Tutorial {

// Opens a feature.
class OpenFeatureTutorialTaskData final : public ZazeZode::Modules::Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", OpenFeatureTutorialTaskData, "Tarnwell")

public:
    OpenFeatureTutorialTaskData() = default;
    explicit OpenFeatureTutorialTaskData(ZazeZode::Game::OpenConditionKey value)
        : featureKey_(std::move(value)) {}

    const ZazeZode::Game::OpenConditionKey& FeatureKey() const { return featureKey_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("FeatureKey", featureKey_);
    }

private:
    ZazeZode::Game::OpenConditionKey featureKey_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
