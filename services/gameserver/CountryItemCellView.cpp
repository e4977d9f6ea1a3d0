#include "services/gameserver/CountryItemCellView.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::GameServer {

void CountryItemCellView::VisitFields(Platform::FieldVisitor& fields) {
    Component::VisitFields(fields);
    fields("button", button)("flag", flag)("flagContainer", flagContainer);
}

void CountryItemCellView::Inject(Platform::IObjectResolver& resolver) {
    countries_ = resolver.ResolveOptional<Settings::ICountriesViewConfig>();
}

void CountryItemCellView::OnEnable() {
    UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    disposables_.Add(pressed->OnClick().Subscribe([weak] {
        if (std::shared_ptr<Platform::Component> self = weak.lock()) {
            static_cast<CountryItemCellView&>(*self).onClick_.OnNext();
        }
    }));
}

void CountryItemCellView::OnDisable() {
    disposables_.Clear();
}

void CountryItemCellView::SetCountry(const std::string& code) {
    country_ = code;
    Platform::Node* container = flagContainer.Get();
    if (code.empty()) {
        if (container != nullptr) container->SetActive(false);
        return;
    }
    if (container != nullptr) container->SetActive(true);
    UI::AddressableImage* image = flag.Get();
    if (image == nullptr || !countries_) return;
    const auto& flags = countries_->DataDict();
    auto found = flags.find(code);
    Platform::Forget(
        image->Init(found != flags.end() ? found->second->Flag() : countries_->DefaultFlag()));
}

}  // namespace ZazeZode::Modules::GameServer
