/*
 * Shows the remaining time of one item as text and as a bar. The parameterless Init subscribes to
 * time changes, while the one taking an id picks the item; both lead to UpdateView, which filters
 * on the stored id.
 */
#include "game/ui/main/TimerController.h"

#include <cmath>

#include "common/format/DateUtils.h"
#include "game/ui/items/BarRatio.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

void TimerController::VisitFields(Platform::FieldVisitor& fields) {
    fields("timerContainer", timerContainer)("timeText", timeText)("slider", slider);
}

void TimerController::Inject(Platform::IObjectResolver& resolver) {
    itemsTimeManager_ = resolver.ResolveOptional<Board::ItemsTimeManager>();
}

void TimerController::Init() {
    if (!itemsTimeManager_) return;
    // Ended with the widget, so the handler never outlives it.
    subscription_ = itemsTimeManager_->OnItemTimeChanged().Subscribe(
        [this](const std::string& id) { UpdateView(id); });
}

void TimerController::Init(const std::string& id) {
    if (id == itemId_) return;
    // Stored before UpdateView runs, because that method drops ids that do not match itemId_.
    itemId_ = id;
    const bool has = itemsTimeManager_ && itemsTimeManager_->IsItemHaveTimer(id);
    // Text and bar are filled before the container is activated, so the previous item's time does
    // not show.
    if (has) UpdateView(id);
    if (auto* rect = timerContainer.Get()) rect->GetNode().SetActive(has);
}

void TimerController::UpdateView(const std::string& id) {
    if (!itemsTimeManager_ || id.find(itemId_) == std::string::npos) return;
    const float left = itemsTimeManager_->GetItemTime(id);
    const int charge = itemsTimeManager_->GetItemMaxTime(id);
    if (auto* label = timeText.Get()) {
        // Rounding up keeps a started second on display: 59.2 left reads as 60 seconds and 0.2 as
        // 1, so zero appears only when no time is left.
        label->SetText(ZazeZode::Common::DateUtils::BuildMMSS(std::ceil(left)));
    }
    if (auto* bar = slider.Get()) bar->SetValue(BarRatio(left, charge));
}

}  // namespace Tarnwell::Game::UI::Main
