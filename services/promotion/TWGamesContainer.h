#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/device/NativeUtils.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "services/promotion/ITWGamesManager.h"
#include "services/promotion/TWGameItem.h"
#include "ui/screens/BaseContainer.h"

namespace ZazeZode::Modules::TWGames {

// The promotion strip of the settings screen: one item per active banner, made from the item
// template and kept across shows (a banner gone from the list loses its item); a tap opens
// the store page of the banner's app.
class TWGamesContainer : public UI::BaseContainer {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGamesContainer, "ZazeZode.Modules.TWGames")

public:
    Platform::ComponentRef<Platform::RectTransform> itemsParent;
    Platform::ComponentRef<TWGameItem> itemTemplate;
    Platform::NodeRef androidDescription;
    Platform::NodeRef iosDescription;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init() override;
    void OnShow() override;
    void OnHide() override;

    // The shown items by banner id.
    const std::map<std::int32_t, TWGameItem*>& Items() const { return items_; }

    Platform::Task<> UpdateItems(std::vector<BannerData> banners);

private:
    static Platform::Task<> ShowBanners(std::weak_ptr<Platform::Component> weak);
    void SubscribeClicks();

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<ITWGamesManager> manager_;
    std::shared_ptr<Common::NativeUtils> native_;
    std::map<std::int32_t, TWGameItem*> items_;
    Platform::CompositeDisposable clicks_;
};

}  // namespace ZazeZode::Modules::TWGames
