#include "services/gameserver/CountrySelectorContainer.h"

#include <algorithm>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"

namespace ZazeZode::Modules::GameServer {

void CountrySelectorContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseContainer::VisitFields(fields);
    fields("countryName", countryName)("content", content)("cellTemplate", cellTemplate);
    fields("previousButton", previousButton)("nextButton", nextButton);
    fields("cellSize", cellSize)("visibleCells", visibleCells)("selecterIndex", selecterIndex);
}

void CountrySelectorContainer::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = resolver.weak_from_this();
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

void CountrySelectorContainer::Init() {
    if (CountryItemCellView* cell = cellTemplate.Get()) cell->GetNode().SetActive(false);
}

void CountrySelectorContainer::OnShow() {
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    auto step = [&](UI::UIButton* button, int by) {
        if (button == nullptr) return;
        buttons_.Add(button->OnClick().Subscribe([weak, by] {
            std::shared_ptr<Platform::Component> self = weak.lock();
            if (!self) return;
            auto& selector = static_cast<CountrySelectorContainer&>(*self);
            selector.JumpTo(selector.firstVisible_ + selector.selecterIndex + by);
        }));
    };
    step(previousButton.Get(), -1);
    step(nextButton.Get(), 1);
}

void CountrySelectorContainer::OnHide() {
    buttons_.Clear();
}

int CountrySelectorContainer::LargestFirstVisible() const {
    return std::max(0, static_cast<int>(entries_.size()) - visibleCells);
}

int CountrySelectorContainer::Find(const std::string& code) const {
    if (code.empty()) return -1;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (!placeholders_.contains(i) && entries_[i] == code) return i;
    }
    return -1;
}

void CountrySelectorContainer::SetInfo(const std::vector<std::string>& codes,
                                       const std::string& selected) {
    entries_.clear();
    placeholders_.clear();
    countries_ = static_cast<int>(codes.size());
    for (int i = 0; i < selecterIndex; ++i) {
        placeholders_.insert(static_cast<int>(entries_.size()));
        entries_.push_back(Placeholder);
    }
    entries_.insert(entries_.end(), codes.begin(), codes.end());
    for (int i = 0; i < visibleCells - selecterIndex; ++i) {
        placeholders_.insert(static_cast<int>(entries_.size()));
        entries_.push_back(Placeholder);
    }
    Reload();
    const std::string language = localization_ ? localization_->CurrentLanguageCode() : "";
    int position = Find(selected.empty() ? language : selected);
    if (position < 0) position = Find(language);
    if (position < 0) {
        UpdateCountryName();
        return;
    }
    JumpTo(position, true);
}

void CountrySelectorContainer::Reload() {
    cellClicks_.Clear();
    for (CountryItemCellView* cell : cells_) Platform::Destroy(cell->GetNode());
    cells_.clear();
    CountryItemCellView* source = cellTemplate.Get();
    Platform::RectTransform* strip = content.Get();
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    if (source == nullptr || strip == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    for (int position = 0; position < static_cast<int>(entries_.size()); ++position) {
        Platform::InstantiateParams params;
        params.parent = &strip->GetNode();
        params.resolver = resolver.get();
        Platform::Node& node = Platform::Instantiate(source->GetNode(), params);
        node.SetActive(true);
        if (auto* rect = node.GetComponent<Platform::RectTransform>()) {
            rect->SetAnchoredPosition({cellSize * static_cast<float>(position), 0.0F});
        }
        auto* cell = node.GetComponent<CountryItemCellView>();
        if (cell == nullptr) continue;
        cells_.push_back(cell);
        if (placeholders_.contains(position)) {
            cell->SetCountry({});
            continue;
        }
        cell->SetCountry(entries_[static_cast<std::size_t>(position)]);
        cellClicks_.Add(cell->OnClick().Subscribe([weak, position] {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                static_cast<CountrySelectorContainer&>(*self).JumpTo(position);
            }
        }));
    }
}

void CountrySelectorContainer::JumpTo(int position, bool atOnce) {
    if (entries_.empty()) return;
    firstVisible_ = std::clamp(position - selecterIndex, 0, LargestFirstVisible());
    Platform::RectTransform* strip = content.Get();
    if (strip == nullptr) {
        UpdateCountryName();
        return;
    }
    const float x = -cellSize * static_cast<float>(firstVisible_);
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    std::shared_ptr<Platform::TweenManager> tweens =
        resolver ? resolver->ResolveOptional<Platform::TweenManager>() : nullptr;
    if (tweens) tweens->Kill(Platform::TweenTarget::Of(*strip));
    if (atOnce || !tweens) {
        strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
        UpdateCountryName();
        return;
    }
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    tweens->AnchorPosXTo(*strip, x, JumpDuration)
        ->SetEase(Platform::Ease::OutQuad)
        .OnComplete([weak] {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                static_cast<CountrySelectorContainer&>(*self).UpdateCountryName();
            }
        });
}

std::string CountrySelectorContainer::GetSelectedCountry() const {
    if (entries_.empty() || countries_ == 0) return UnknownCountry;
    const int position =
        std::clamp(firstVisible_ + selecterIndex, selecterIndex, selecterIndex + countries_ - 1);
    return entries_[static_cast<std::size_t>(position)];
}

void CountrySelectorContainer::UpdateCountryName() {
    Platform::TextLabel* label = countryName.Get();
    if (label == nullptr) return;
    const std::string term = entries_.empty() ? std::string(UnknownCountry) : GetSelectedCountry();
    label->SetText(localization_ ? localization_->Get(term).value_or(term) : term);
}

}  // namespace ZazeZode::Modules::GameServer
