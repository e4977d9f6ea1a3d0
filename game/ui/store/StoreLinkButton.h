#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A button that opens the store: the way there from a screen without the bottom bar.
class StoreLinkButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreLinkButton, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Open();

protected:
    void Start() override;
    void OnDestroy() override { clicks_.Dispose(); }

private:
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screens_;
    Platform::Disposable clicks_;
};

}  // namespace Tarnwell::Game::UI
