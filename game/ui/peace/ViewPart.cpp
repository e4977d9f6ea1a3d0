/*
 * Looks the piece up by its data id, then sets two things independently: the border and background
 * from the colours of its rarity, and the icon from its description component. Inject has to run
 * before Init, which finds no data without the manager.
 */
#include "game/ui/peace/ViewPart.h"

#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void ViewPart::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("border", border)("background", background);
}

void ViewPart::Inject(Platform::IObjectResolver& resolver) {
    // Both may be absent: without the manager Init changes nothing, without the config it skips
    // only the colours.
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    config_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
}

void ViewPart::Init(const Economy::PeaceEquipmentSaveData& saveData,
                    Platform::CompositeDisposable& /*disp*/, int /*maxCount*/) {
    const ZazeZode::Game::PeaceEquipmentData* data =
        manager_ ? manager_->GetEquipmentData(saveData.DataId) : nullptr;
    if (data == nullptr) return;
    if (const auto* info = data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>();
        info != nullptr && config_) {
        const auto& views = config_->RarityViewByType();
        if (auto view = views.find(info->RarityType); view != views.end() && view->second) {
            if (Platform::CanvasImage* image = border.Get()) {
                image->SetColor(view->second->BorderColor);
            }
            if (Platform::CanvasImage* image = background.Get()) {
                image->SetColor(view->second->BackgroundColor);
            }
        }
    }
    const auto* description = data->GetComponent<ZazeZode::Game::DescriptionComponent>();
    if (ZazeZode::UI::AddressableImage* image = icon.Get(); image && description) {
        // The load is started and not awaited, so Init returns with the colours set while the
        // picture may still be loading.
        Platform::Forget(image->Init(description->Icon));
    }
}

}  // namespace Tarnwell::Game::UI::Peace
