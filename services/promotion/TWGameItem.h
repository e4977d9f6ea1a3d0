#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/promotion/BannerData.h"
#include "services/promotion/ITWGamesManager.h"
#include "ui/widgets/IconController.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::TWGames {

// One banner of the promotion strip: its icon (fetched through the manager), its name
// without the texts the layout lists, and a button that reports the banner.
class TWGameItem : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGameItem, "ZazeZode.Modules.TWGames")

public:
    Platform::ComponentRef<UI::IconController> icon;
    Platform::ComponentRef<Platform::TextLabel> nameText;
    Platform::ComponentRef<UI::UIButton> button;
    std::vector<std::string> titleSubstringsToRemove;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SetData(const BannerData& banner);
    const std::optional<BannerData>& Banner() const { return banner_; }
    Platform::Observable<BannerData> OnClick() const { return onClick_.AsObservable(); }

    // Every occurrence of each text removed, in list order, then trimmed of white space.
    static std::string CleanName(std::string name, const std::vector<std::string>& remove);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ITWGamesManager> manager_;
    std::optional<BannerData> banner_;
    Platform::Subject<BannerData> onClick_;
    Platform::CompositeDisposable disposables_;
};

}  // namespace ZazeZode::Modules::TWGames
