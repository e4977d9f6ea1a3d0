#pragma once

#include <utility>
#include <vector>

#include "game/data/tutorial/HaveItemTutorialData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while the board has at least the count of every listed kind.
class HaveItemsTutorialConditionData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveItemsTutorialConditionData, "Tarnwell")

public:
    HaveItemsTutorialConditionData() = default;
    explicit HaveItemsTutorialConditionData(std::vector<HaveItemTutorialData> value)
        : itemKeys_(std::move(value)) {}

    const std::vector<HaveItemTutorialData>& ItemKeys() const { return itemKeys_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("ItemKeys", itemKeys_);
    }

private:
    std::vector<HaveItemTutorialData> itemKeys_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
