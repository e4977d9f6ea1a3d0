#pragma once

#include <string>

#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The day's offers and the free gift, made again at every show and at every refresh of the
// daily items, under the time left to the next refresh.
class DailyItemsContainer final : public BaseItemsContainerOf<BaseStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", DailyItemsContainer, "Tarnwell")

public:
    static constexpr const char* Source = "daily_item";

    Platform::ComponentRef<BaseStoreItemController> freeItem;
    Platform::ComponentRef<Platform::TextLabel> timerText;
    std::string timerLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Init() override;
    Platform::Task<> CreateItems() override;
    void UpdateItems() override;

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    void InitFreeItem();

    std::string timerLocalize_;
};

}  // namespace Tarnwell::Game::UI
