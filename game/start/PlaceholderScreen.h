#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/input/Input.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell {

// A plain screen that stands in for one not built yet: it shows its view and one label,
// written from its term at each show and at each change of language while it is shown.
// While it is the current screen, F2 opens the settings screen, as the real main screen's
// settings button will.
class PlaceholderScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell", PlaceholderScreen, "Tarnwell")

public:
    Platform::ComponentRef<Platform::TextLabel> text;
    std::string textKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    void Localize();

    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<Platform::Input> input_;
};

}  // namespace Tarnwell
