/*
 * Declares a tab that holds its type, its parts and two sets of colours. The list screen reads
 * TabType and Button to connect the click, then passes the current type to UpdateView, which
 * decides the active state.
 */
#pragma once

#include "game/data/progress/ItemProgressType.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One tab of the progress-item list, coloured by whether it is the current one.
class ProgressItemsTab final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", ProgressItemsTab, "Tarnwell.Game")

public:
    // The kind listed: 0 the enemies, 1 the merchants and other visitors.
    int tabType = 0;
    Platform::ComponentRef<Platform::CanvasImage> tabIcon;
    Platform::ComponentRef<Platform::CanvasImage> background;
    Platform::ComponentRef<Platform::TextLabel> tabTitleText;
    Platform::ColorF iconActiveColor = Platform::ColorF::White();
    // The inactive defaults are opaque greys, with the background at 0.5 slightly darker than the
    // icon and title at 0.6.
    Platform::ColorF iconInactiveColor{0.6F, 0.6F, 0.6F, 1.0F};
    Platform::ColorF backgroundActiveColor = Platform::ColorF::White();
    Platform::ColorF backgroundInactiveColor{0.5F, 0.5F, 0.5F, 1.0F};
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;

    void VisitFields(Platform::FieldVisitor& fields) override;
    ZazeZode::Game::ItemProgressType TabType() const {
        // The number is cast without a check, so tabType has to be a valid value of the enum.
        return static_cast<ZazeZode::Game::ItemProgressType>(tabType);
    }
    ZazeZode::UI::UIButton* Button() const { return button.Get(); }
    void UpdateView(ZazeZode::Game::ItemProgressType current);
    bool IsActive() const { return active_; }

private:
    // False until the first UpdateView, whatever tab is current.
    bool active_ = false;
};

}  // namespace Tarnwell::Game::UI
