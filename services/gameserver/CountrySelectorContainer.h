#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/CountryItemCellView.h"
#include "ui/screens/BaseContainer.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::GameServer {

// The country picker: a strip of flag cells that snaps so that one cell stands at the
// selector slot (selecterIndex cells from the left of the visibleCells shown), with the
// selected country's name above it. Placeholder cells before and after the countries let the
// first and the last country reach the slot. A tap on a country brings it to the slot; the
// previous and next buttons step one country (the desktop's stand-in for a flick).
class CountrySelectorContainer : public UI::BaseContainer {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", CountrySelectorContainer,
                "ZazeZode.Modules.GameServer")

public:
    static constexpr const char* Placeholder = "empty";
    static constexpr const char* UnknownCountry = "unk";
    static constexpr double JumpDuration = 0.2;

    Platform::ComponentRef<Platform::TextLabel> countryName;
    Platform::ComponentRef<Platform::RectTransform> content;
    Platform::ComponentRef<CountryItemCellView> cellTemplate;
    Platform::ComponentRef<UI::UIButton> previousButton;
    Platform::ComponentRef<UI::UIButton> nextButton;
    float cellSize = 120.0F;
    int visibleCells = 5;
    int selecterIndex = 2;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init() override;
    void OnShow() override;
    void OnHide() override;

    void SetInfo(const std::vector<std::string>& codes, const std::string& selected);
    std::string GetSelectedCountry() const;
    void UpdateCountryName();
    // Brings entry p to the selector slot; atOnce without the move.
    void JumpTo(int position, bool atOnce = false);

    const std::vector<std::string>& Entries() const { return entries_; }
    int FirstVisible() const { return firstVisible_; }
    int LargestFirstVisible() const;

private:
    void Reload();
    int Find(const std::string& code) const;

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
    std::vector<std::string> entries_;
    std::set<int> placeholders_;
    int countries_ = 0;
    int firstVisible_ = 0;
    std::vector<CountryItemCellView*> cells_;
    Platform::CompositeDisposable cellClicks_;
    Platform::CompositeDisposable buttons_;
};

}  // namespace ZazeZode::Modules::GameServer
