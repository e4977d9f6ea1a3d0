/*
 * Remembers a piece's id and slot type when its card is set up, and passes both to the information
 * alert on a click.
 */
#include "game/ui/peace/InfoButtonPart.h"

#include "game/data/keys/ScreenKeys.h"
#include "game/ui/peace/PeaceEquipmentInfoScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void InfoButtonPart::VisitFields(Platform::FieldVisitor& fields) {
    fields("openInfoButton", openInfoButton);
}

void InfoButtonPart::Inject(Platform::IObjectResolver& resolver) {
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
}

void InfoButtonPart::Init(const Economy::PeaceEquipmentSaveData& saveData,
                          Platform::CompositeDisposable& disp, int /*maxCount*/) {
    // Copied because the click comes later, when the record passed in may be gone.
    id_ = saveData.Id;
    const ZazeZode::Game::PeaceEquipmentData* data =
        manager_ ? manager_->GetEquipmentData(saveData.DataId) : nullptr;
    // If the manager, data or info is missing, type_ keeps its former value, which is Generator on
    // a first Init.
    if (const auto* info =
            data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr) {
        type_ = info->Type;
    }
    if (ZazeZode::UI::UIButton* button = openInfoButton.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The subscription belongs to the caller's disposables and ends with them; the weak
        // pointer covers the case where this part goes first.
        disp.Add(button->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) OpenInfo();
        }));
    }
}

void InfoButtonPart::OpenInfo() {
    // The screen system is held weakly, so a click after it is gone does nothing.
    if (auto screens = screens_.lock()) {
        // This is a plain function that cannot await, so the task is handed to Forget.
        Platform::Forget(screens->ShowScreen(
            ZazeZode::Game::ScreenKeys::AlertOrder::PeaceEquipmentInfo, true,
            std::make_shared<const PeaceEquipmentInfoScreenParams>(type_, id_)));
    }
}

}  // namespace Tarnwell::Game::UI::Peace
