#pragma once

#include <cstdint>
#include <vector>

#include "common/random/IRandomGenerator.h"
#include "core/contracts/gameserver/IIconPlayerServerData.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseContainer.h"
#include "ui/settings/IPlayerIconsViewConfig.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::GameServer {

// The player icon picker: next and previous go round the offered icons, random draws any of
// them.
class IconSelectorContainer : public UI::BaseContainer {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", IconSelectorContainer, "ZazeZode.Modules.GameServer")

public:
    Platform::ComponentRef<UI::AddressableImage> image;
    Platform::ComponentRef<UI::UIButton> nextButton;
    Platform::ComponentRef<UI::UIButton> previousButton;
    Platform::ComponentRef<UI::UIButton> randomButton;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void OnShow() override;
    void OnHide() override;

    // current: the saved choice (its id is the index), or none for the first icon.
    void SetInfo(std::vector<Settings::PlayerIconViewItem> icons,
                 const Core::IIconPlayerServerData* current);
    std::int32_t SelectedIndex() const { return selectedIndex_; }

    void Next();
    void Previous();
    // A uniform draw over every icon; the shared generator when none is given.
    void Random(Common::IRandomGenerator* random = nullptr);

private:
    void ShowSelected();

    std::vector<Settings::PlayerIconViewItem> icons_;
    std::int32_t selectedIndex_ = 0;
    Platform::CompositeDisposable buttons_;
};

}  // namespace ZazeZode::Modules::GameServer
