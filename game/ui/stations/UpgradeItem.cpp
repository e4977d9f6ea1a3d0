/*
 * Draws one upgrade and buys its next grade. Init stores the data and the lock state, awaits the
 * first UpdateView, then for an open upgrade subscribes to purchases and to the price button. A
 * successful payment calls BuyUpgrade, which asks UpgradesManager for the next level; an
 * OnBuyUpgrade signal with this upgrade's id leads through Redraw back to UpdateView. Level -1
 * stands for no grade yet, and higher levels index GradesInfo.
 */
#include "game/ui/stations/UpgradeItem.h"

#include "game/data/buffs/BaseBuffData.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

void SetShown(const Platform::NodeRef& ref, bool shown) {
    if (Platform::Node* node = ref.Get()) node->SetActive(shown);
}

std::string BuffText(const ZazeZode::Game::UpgradeData& data, int grade) {
    // A grade out of range gives an empty text, as does a grade without a buff.
    if (grade < 0 || grade >= static_cast<int>(data.GradesInfo.size())) return {};
    const auto& buff = data.GradesInfo[static_cast<std::size_t>(grade)].BuffData;
    return buff ? buff->GetValue() : std::string();
}

}  // namespace

void UpgradeItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("bgImage", bgImage)("titleText", titleText);
    fields("descriptionText", descriptionText)("levelText", levelText);
    fields("priceButton", priceButton)("maxState", maxState)("buffInfo", buffInfo);
    fields("featureUnlockText", featureUnlockText)("maxLevelKey", maxLevelKey);
    fields("levelKey", levelKey)("activeContainer", activeContainer);
    fields("inactiveContainer", inactiveContainer)("unlockedColor", unlockedColor);
    fields("lockedColor", lockedColor)("iconLockedColor", iconLockedColor);
    fields("lockedTitleColor", lockedTitleColor)("unlockedTitleColor", unlockedTitleColor);
}

void UpgradeItem::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    upgradesManager_ = resolver.ResolveOptional<Economy::UpgradesManager>();
}

Platform::Task<> UpgradeItem::Init(std::shared_ptr<const ZazeZode::Game::UpgradeData> data,
                                   Platform::CompositeDisposable& subscriptions, bool available,
                                   std::string unlockHint) {
    // Keeps the row alive while this coroutine is suspended; a shared_ptr must already own the
    // row.
    auto keep = shared_from_this();
    isAvailable_ = available;
    upgradeData_ = std::move(data);
    openDescription_ = std::move(unlockHint);
    if (resolver_ != nullptr) {
        if (PriceButton* button = priceButton.Get()) button->Inject(*resolver_);
    }
    co_await UpdateView();
    if (isAvailable_ && upgradeData_) {
        // The handlers hold a weak pointer and a copy of the id, so a subscription does not keep
        // the row alive and stays tied to the upgrade it was made for. Init adds handlers without
        // removing earlier ones, so the old set must be disposed of before the row is used again.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        const std::string id = upgradeData_->Id;
        if (upgradesManager_) {
            subscriptions.Add(
                upgradesManager_->OnBuyUpgrade().Subscribe([weak, id](const std::string& bought) {
                    auto self = weak.lock();
                    if (!self || bought != id) return;
                    Platform::Forget(Redraw(std::static_pointer_cast<UpgradeItem>(self)));
                }));
        }
        if (PriceButton* button = priceButton.Get()) {
            subscriptions.Add(button->OnSuccessPay().Subscribe([weak] {
                if (auto self = weak.lock()) static_cast<UpgradeItem&>(*self).BuyUpgrade();
            }));
        }
    }
    isInited_ = true;
}

// Taking the shared_ptr by value stores it in the coroutine frame, so the row lives until the
// redraw ends. UpdateView is virtual, so a derived row redraws its own part too.
Platform::Task<> UpgradeItem::Redraw(std::shared_ptr<UpgradeItem> self) {
    co_await self->UpdateView();
}

Platform::Task<> UpgradeItem::UpdateView() {
    auto keep = shared_from_this();
    if (!upgradeData_) co_return;
    const ZazeZode::Game::UpgradeData& data = *upgradeData_;
    std::string title = "???";
    std::string description;
    if (isAvailable_) {
        title = LocalizationUtils::Localize(data.Name);
        description = LocalizationUtils::Localize(data.Description);
    } else if (Platform::TextLabel* unlock = featureUnlockText.Get()) {
        unlock->SetText(openDescription_);
    }
    if (Platform::TextLabel* text = titleText.Get()) {
        text->SetColor(isAvailable_ ? unlockedTitleColor : lockedTitleColor);
    }
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        image->SetColor(isAvailable_ ? Platform::ColorF::White() : iconLockedColor);
    }
    if (Platform::CanvasImage* bg = bgImage.Get())
        bg->SetColor(isAvailable_ ? unlockedColor : lockedColor);
    SetShown(activeContainer, isAvailable_);
    SetShown(inactiveContainer, !isAvailable_);

    const int level = upgradesManager_ ? upgradesManager_->GetUpgradeLevel(data.Id) : -1;
    // Level -1 still needs a picture, so the icon uses grade 0, while level keeps its -1 for the
    // texts and the price below.
    gradeIndex_ = level == -1 ? 0 : level;
    if (ZazeZode::UI::AddressableImage* image = icon.Get();
        image && gradeIndex_ < static_cast<int>(data.GradesInfo.size())) {
        co_await image->Init(data.GradesInfo[static_cast<std::size_t>(gradeIndex_)].Icon);
    }
    // Written after the icon's Init has been awaited. A locked upgrade stops after these two
    // texts, its hint having been set above.
    if (Platform::TextLabel* text = descriptionText.Get()) text->SetText(description);
    if (Platform::TextLabel* text = titleText.Get()) text->SetText(title);
    if (!isAvailable_) co_return;

    // With three grades, level -1 leads to grade 0, level 1 leads to grade 2, and level 2 is the
    // last. An empty GradesInfo at level -1 compares -1 < -1, so it shows the max mark.
    const bool hasNext = level < static_cast<int>(data.GradesInfo.size()) - 1;
    if (Platform::TextLabel* text = levelText.Get()) {
        text->SetText(hasNext ? LocalizationUtils::Localize(levelKey, {std::to_string(level + 1)})
                              : LocalizationUtils::Localize(maxLevelKey));
    }
    if (BuffInfoContainer* info = buffInfo.Get()) {
        // At level -1 the current buff is blank and the next one is grade 0's, though gradeIndex_
        // is already 0.
        info->UpdateView(level == -1 ? std::string() : BuffText(data, gradeIndex_),
                         hasNext ? BuffText(data, level + 1) : std::string());
    }
    PriceButton* button = priceButton.Get();
    if (button != nullptr) button->GetNode().SetActive(hasNext);
    SetShown(maxState, !hasNext);
    if (hasNext && button != nullptr) {
        co_await button->Init(data.GradesInfo[static_cast<std::size_t>(level + 1)].Prices,
                              PriceSource, true, 0.0F);
    }
}

void UpgradeItem::BuyUpgrade() {
    if (!upgradesManager_ || !upgradeData_) return;
    // The level is read anew, since gradeIndex_ is 0 for both level -1 and level 0; from -1 this
    // asks for 0, from 1 for 2.
    upgradesManager_->BuyUpgrade(upgradeData_->Id,
                                 upgradesManager_->GetUpgradeLevel(upgradeData_->Id) + 1);
}

}  // namespace Tarnwell::Game::UI::Stations
