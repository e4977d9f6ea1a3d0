/*
 * Shows the total main buff of the slotted pieces as a percentage. The total is worked out at Init
 * and again whenever the manager reports a piece set or removed, while the info button opens the
 * stats alert. Subscriptions go into the screen's disposables.
 */
#include "game/ui/peace/MainBuffController.h"

#include <cmath>

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void MainBuffController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("valueText", valueText);
    fields("infoButton", infoButton);
}

void MainBuffController::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> MainBuffController::Init() {
    // Runs before the early return, so the value is shown even when there are no disposables to
    // hold subscriptions.
    UpdateValue();
    if (!screenDisposables_) co_return;
    Platform::CompositeDisposable& disp = screenDisposables_->Disp();
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    if (manager_) {
        // A change triggers a full recount instead of adding a difference, so a replaced piece
        // needs no special handling.
        disp.Add(manager_->OnSetEquipment().Subscribe([this, weak](const auto&) {
            if (!weak.expired()) UpdateValue();
        }));
        disp.Add(manager_->OnRemoveEquipmentFromSlot().Subscribe([this, weak](const auto&) {
            if (!weak.expired()) UpdateValue();
        }));
    }
    if (ZazeZode::UI::UIButton* button = infoButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this, weak] {
            if (weak.expired()) return;
            if (auto screens = screens_.lock()) {
                Platform::Forget(screens->ShowScreen(
                    ZazeZode::Game::ScreenKeys::AlertOrder::StatsPeaceEquipments, false));
            }
        }));
    }
}

void MainBuffController::UpdateValue() {
    float sum = 0.0F;
    if (manager_) {
        for (const auto& [type, piece] : manager_->UsedEquipments()) {
            // A slot may stay in the map with no piece in it.
            if (!piece) continue;
            const auto buff = manager_->GetMainBuff(type, piece->Id, piece->Level);
            // A piece whose main buff or its info is missing adds nothing to the sum.
            if (buff && buff->Info) sum += buff->Info->Value;
        }
    }
    // Also reached without a manager or with no pieces, when the sum is 0 and the label reads
    // "+0%".
    if (Platform::TextLabel* label = valueText.Get()) label->SetText(ValueText(sum));
}

std::string MainBuffController::ValueText(float sum) {
    const float percent = sum * 100.0F;
    // Any part of a percent rounds up: 0.25 gives "+25%" and 0.251 gives "+26%". The cast to int
    // comes after the ceiling and only drops the decimals from the text.
    return "+" + std::to_string(static_cast<int>(std::ceil(percent))) + "%";
}

}  // namespace Tarnwell::Game::UI::Peace
