/*
 * Declares a tab that knows its section but not whether it is selected: it stores no active flag
 * and only applies what SetActive is told. StoreTabsContainer holds the selection, reads the
 * section through Type and subscribes to OnClick.
 */
#pragma once

#include "game/ui/store/StoreContainerType.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One tab of the store's tab bar: coloured and sized as active or inactive, its caption shown
// only while active; every press is published.
class StoreTabController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreTabController, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::CanvasImage> icon;
    Platform::ComponentRef<Platform::CanvasImage> bg;
    Platform::ComponentRef<Platform::CanvasImage> shadow;
    Platform::ComponentRef<Platform::TextLabel> text;
    // These values are defaults that VisitFields can replace. With them the shadow stays black and
    // only its opacity changes, from 0.5 when active to 0.25 when inactive.
    Platform::ColorF bgActiveColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF iconActiveColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF shadowActiveColor{0.0F, 0.0F, 0.0F, 0.5F};
    Platform::ColorF bgInactiveColor{0.5F, 0.5F, 0.5F, 1.0F};
    Platform::ColorF iconInactiveColor{0.7F, 0.7F, 0.7F, 1.0F};
    Platform::ColorF shadowInactiveColor{0.0F, 0.0F, 0.0F, 0.25F};
    Platform::ComponentRef<Platform::LayoutElement> layoutElement;
    // Both defaults are 59, so a tab keeps its width in either state until one of them is set
    // differently.
    float inactiveWidth = 59.0F;
    float activeWidth = 59.0F;
    // StoreTabsContainer captures this when it subscribes in Start but reads it again on each
    // repaint, so it should be set before then and left alone.
    StoreContainerType type = StoreContainerType::Pro;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void SetActive(bool isActive);

    // Hands out the observable side only, so listeners can subscribe but presses are published
    // from within the tab.
    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }
    StoreContainerType Type() const { return type; }

protected:
    void Awake() override;
    void OnDestroy() override { clickSubscription_.Dispose(); }

private:
    Platform::Subject<void> onClick_;
    Platform::Disposable clickSubscription_;
};

}  // namespace Tarnwell::Game::UI
