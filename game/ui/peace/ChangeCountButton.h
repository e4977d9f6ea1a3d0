/*
 * A button component that reports its step and leaves the adding, and any limits on the total, to
 * whoever listens to OnChange.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// A step of the count selector: "+", "-", "+10" or "-5".
class ChangeCountButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", ChangeCountButton, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> countText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    // The signed step, used both for the label and as the value sent.
    int count = 1;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Needs Inject first. Each call adds a click subscription, so a second call on the same screen
    // disposables would send the step twice per click.
    void Init();
    static std::string StepText(int step);

    Platform::Observable<int> OnChange() const { return onChange_.AsObservable(); }

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disp_;
    Platform::Subject<int> onChange_;
};

}  // namespace Tarnwell::Game::UI::Peace
