#pragma once

#include "game/data/equipment/PeaceEquipmentType.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// The tab of one slot type: pressed, it names its type; it takes the active colours while its
// type is the one shown.
class PeaceTypeButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", PeaceTypeButton, "Tarnwell.Game")

public:
    ZazeZode::Game::PeaceEquipmentType type = ZazeZode::Game::PeaceEquipmentType::Generator;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::CanvasImage> bg;
    Platform::ComponentRef<Platform::CanvasImage> icon;
    Platform::ColorF activeBgColor{1, 1, 1, 1};
    Platform::ColorF inactiveBgColor{1, 1, 1, 1};
    Platform::ColorF activeIconColor{1, 1, 1, 1};
    Platform::ColorF inactiveIconColor{1, 1, 1, 1};

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Hears the button from the first call on, for the tab's lifetime.
    void Listen();

    void UpdateView(ZazeZode::Game::PeaceEquipmentType selected);

    Platform::Observable<ZazeZode::Game::PeaceEquipmentType> OnTypeSelected() const {
        return onTypeSelected_.AsObservable();
    }

private:
    Platform::Subject<ZazeZode::Game::PeaceEquipmentType> onTypeSelected_;
    Platform::CompositeDisposable clicks_;
    bool listening_ = false;
};

}  // namespace Tarnwell::Game::UI::Peace
