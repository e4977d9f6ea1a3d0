#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/input/Input.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell {

// A plain screen that stands in for one not built yet: it shows its view and one label,
// written from its term at each show and at each change of language while it is shown.
// While it is the current screen, F2 opens the settings screen, as the real main screen's
// settings button will. The main screen's stand-in also carries heads-up parts: each prefab of
// hudParts is made under the node of hudSlots at its index when the view is made, and the
// energy panel and the item info panel among them are started as the main screen starts them.
class PlaceholderScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell", PlaceholderScreen, "Tarnwell")

public:
    Platform::ComponentRef<Platform::TextLabel> text;
    std::string textKey;
    std::vector<Platform::AssetReference> hudParts;
    std::vector<Platform::NodeRef> hudSlots;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    void Localize();
    Platform::Task<> MakeHudParts();

    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<Platform::Input> input_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::vector<Platform::AssetHandle<Platform::Prefab>> hudLoads_;
};

}  // namespace Tarnwell
