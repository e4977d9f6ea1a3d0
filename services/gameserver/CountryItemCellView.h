#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/settings/ICountriesViewConfig.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::GameServer {

// One cell of the country strip: the flag of its country (the default flag for a country the
// flags do not know), nothing for a placeholder; a press is reported.
class CountryItemCellView : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", CountryItemCellView, "ZazeZode.Modules.GameServer")

public:
    Platform::ComponentRef<UI::UIButton> button;
    Platform::ComponentRef<UI::AddressableImage> flag;
    Platform::NodeRef flagContainer;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }
    // An empty code makes the cell a placeholder.
    void SetCountry(const std::string& code);
    const std::string& Country() const { return country_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Settings::ICountriesViewConfig> countries_;
    std::string country_;
    Platform::Subject<void> onClick_;
    Platform::CompositeDisposable disposables_;
};

}  // namespace ZazeZode::Modules::GameServer
