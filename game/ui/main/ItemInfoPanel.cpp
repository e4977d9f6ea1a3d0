/*
 * Fills the panel for the selected board item and draws the level bar. Init builds the row and
 * separator pools and subscribes to the info button and the feed preview messages; rows need it to
 * have run. SelectItem refreshes the bar, sets the title and badge, waits for ShowStat to fill the
 * pooled rows and then starts the timer. A selection counter tells it whether a newer call came
 * during that wait. UpdateProgress stores the score and threshold that both preview methods
 * compute from.
 */
#include "game/ui/main/ItemInfoPanel.h"

#include "common/format/AmountUtils.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/messages/FeedPreviewEnded.h"
#include "game/board/scene/messages/FeedPreviewStarted.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/ui/items/BarRatio.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/reactive/MessageBus.h"
#include "platform/tween/TweenManager.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {

using ZazeZode::Common::AmountUtils;
using ZazeZode::Modules::Localization::LocalizationUtils;

// StatRows returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<StatItem*>& NoRows() {
    static const std::vector<StatItem*> none;
    return none;
}

}  // namespace

ItemInfoPanel::ItemInfoPanel() = default;
ItemInfoPanel::~ItemInfoPanel() = default;

void ItemInfoPanel::VisitFields(Platform::FieldVisitor& fields) {
    fields("content", content)("statsParent", statsParent)("statItemTemplate", statItemTemplate);
    fields("separator", separator)("timerContainer", timerContainer)("titleText", titleText);
    fields("openInfoButton", openInfoButton)("levelController", levelController);
    fields("progressSlider", progressSlider)("tempProgressSlider", tempProgressSlider);
    fields("sliderDuration", sliderDuration)("progressText", progressText);
}

void ItemInfoPanel::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    statInfoFactory_ = resolver.ResolveOptional<Factories::Stats::StatInfoFactory>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    itemsInfoRouter_ = resolver.ResolveOptional<Board::ItemsInfoRouter>();
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Task<> ItemInfoPanel::Init() {
    // Without a template and a parent there is no row pool; ShowStat then shows no rows and
    // StatRows is empty.
    if (statItemTemplate.Get() != nullptr && statsParent.Get() != nullptr) {
        statItemPool_ = std::make_unique<ZazeZode::UI::ViewPool<StatItem>>(
            *statItemTemplate.Get(), statsParent.Get()->GetNode());
        if (resolver_ != nullptr) statItemPool_->Init(*resolver_);
    }
    Platform::ObjectPool<Platform::NodeRef>::Hooks hooks;
    hooks.create = [this]() -> Platform::NodeRef {
        Platform::Node* original = separator.Get();
        Platform::RectTransform* parent = statsParent.Get();
        // Gives an empty reference, which the other hooks test for and pass over.
        if (original == nullptr || parent == nullptr) return {};
        Platform::InstantiateParams params;
        params.parent = &parent->GetNode();
        return Platform::NodeRef(Platform::Instantiate(*original, params));
    };
    // separators_ lists the nodes in use: this hook adds to it, while onRelease and onDestroy take
    // away.
    hooks.onGet = [this](Platform::NodeRef& view) {
        if (Platform::Node* node = view.Get()) {
            separators_.push_back(node);
            node->SetActive(true);
        }
    };
    hooks.onRelease = [this](Platform::NodeRef& view) {
        if (Platform::Node* node = view.Get()) {
            std::erase(separators_, node);
            node->SetActive(false);
        }
    };
    // A node may be destroyed while still in use, so it leaves the list here too; erasing one that
    // is not listed does nothing.
    hooks.onDestroy = [this](Platform::NodeRef& view) {
        if (Platform::Node* node = view.Get()) {
            std::erase(separators_, node);
            Platform::Destroy(*node);
        }
    };
    // Lets the pool tell a separator whose node has gone from one it can hand out again.
    hooks.isAlive = [](const Platform::NodeRef& view) { return view.Get() != nullptr; };
    separatorPool_ = std::make_unique<Platform::ObjectPool<Platform::NodeRef>>(
        std::move(hooks), true, SeparatorCapacity, MaxIdleSeparators);

    if (TimerController* timer = timerContainer.Get()) timer->Init();
    if (ZazeZode::UI::UIButton* button = openInfoButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { OpenInfo(); }));
    }
    // Without a resolver or a bus the panel still works, but feeding shows no preview.
    if (auto bus = resolver_ ? resolver_->ResolveOptional<Platform::MessageBus>() : nullptr) {
        subscriptions_.Add(bus->Receive<Board::FeedPreviewStarted>().Subscribe(
            [this](const Board::FeedPreviewStarted& message) {
                ShowTempProgress(message.StatInfo);
            }));
        subscriptions_.Add(bus->Receive<Board::FeedPreviewEnded>().Subscribe(
            [this](const Board::FeedPreviewEnded&) { HideTempProgress(); }));
    }
    co_return;
}

Platform::Task<> ItemInfoPanel::SelectItem(Board::BaseItemController* item) {
    // Clearing the selection takes a number as well, so it also outdates a selection whose rows
    // are still loading.
    const int selection = ++selections_;
    auto keep = shared_from_this();
    if (Platform::Node* node = content.Get()) node->SetActive(item != nullptr);
    if (item == nullptr) {
        if (statItemPool_) statItemPool_->ReleaseAll();
        co_return;
    }
    // The view may go while the rows load: only its id is read after that.
    const std::string itemId = item->Id();
    // Comes before the saved data is looked up, so the bar is refreshed even for an item with no
    // record.
    UpdateProgress();
    const Board::ItemSaveData* saved =
        itemStorageService_ ? itemStorageService_->GetItem(itemId) : nullptr;
    // A weak reference, so the panel does not keep the item's view alive; OpenInfo locks it when
    // needed.
    baseItemController_ = item->weak_from_this();
    // An item the registry does not know has nothing to show beyond the bar.
    if (saved == nullptr) co_return;
    const std::string dataId = saved->DataId;
    const ZazeZode::Game::MergeItemData* data = itemStorageService_->GetItemData(dataId);
    if (Platform::TextLabel* label = titleText.Get()) {
        const auto* description =
            data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        // A missing name writes an empty title, so the previous item's name does not stay on the
        // panel.
        label->SetText(description && !description->Name.empty()
                           ? LocalizationUtils::Localize(description->Name)
                           : std::string());
    }
    if (ItemLevelController* badge = levelController.Get()) {
        badge->Init(ZazeZode::Game::MergeItemKey(dataId));
    }
    std::vector<Factories::Stats::StatInfo> stats;
    if (statInfoFactory_) stats = statInfoFactory_->Create(dataId);
    Platform::Task<> shown = ShowStat(std::move(stats));
    co_await std::move(shown);
    // A newer selection has taken over the panel meanwhile.
    if (selection != selections_ || IsDestroyed()) co_return;
    TryShowTimer(itemId);
}

Platform::Task<> ItemInfoPanel::ShowStat(std::vector<Factories::Stats::StatInfo> stats) {
    auto keep = shared_from_this();
    // All separators go back first, because their places depend on the new number of rows.
    ReleaseSeparators();
    if (!statItemPool_) co_return;
    // Rows already shown are reused. With two shown and four wanted, two more are taken; with four
    // shown and two wanted, the two at the front are released.
    const std::size_t count = stats.size();
    while (statItemPool_->PooledItems().size() < count) statItemPool_->Get();
    while (statItemPool_->PooledItems().size() > count) {
        statItemPool_->Release(*statItemPool_->PooledItems().front());
    }
    // The rows stand in taking order; a separator goes between each two of them.
    for (std::size_t k = 0; k + 1 < count && separatorPool_; ++k) {
        // Places each separator at an odd index. For three rows, k = 0 gives index 1 and k = 1
        // gives index 3: row, separator, row, separator, row. Going upwards matters, as each
        // insertion shifts the rows behind it. Zero or one row gets no separator.
        Platform::NodeRef view = separatorPool_->Get();
        if (Platform::Node* node = view.Get()) node->SetSiblingIndex(static_cast<int>(2 * k + 1));
    }
    // A copy, not a reference: during the waits below another selection may change the pool's
    // list, and the indexes would no longer match it.
    const std::vector<StatItem*> rows = statItemPool_->PooledItems();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked on each pass because the panel may have been destroyed during the previous row's
        // wait.
        if (IsDestroyed()) co_return;
        const Factories::Stats::StatInfo& stat = stats[i];
        Platform::Task<> init =
            rows[i]->Init(stat.StatType, stat.Asset, stat.Value, stat.Title, false);
        co_await std::move(init);
    }
}

// Takes the front separator until the list is empty. This ends because onRelease erases the node
// from separators_.
void ItemInfoPanel::ReleaseSeparators() {
    if (!separatorPool_) return;
    while (!separators_.empty()) separatorPool_->Release(Platform::NodeRef(separators_.front()));
}

void ItemInfoPanel::UpdateProgress() {
    if (!progressionManager_) return;
    const int level = progressionManager_->Level();
    const ZazeZode::Game::LevelProgressData* data = progressionManager_->GetLevelData(level);
    // A level with no data counts as threshold zero.
    threshold_ = data ? data->ScoreToNextLevel : 0.0f;
    score_ = progressionManager_->Score();
    // Being on the last level is not enough: with a threshold of 100, a score of 80 still shows as
    // a fraction, while 120 fills the bar and shows MAX.
    if (progressionManager_->IsLastLevel(level) && threshold_ <= static_cast<float>(score_)) {
        if (Platform::Slider* bar = progressSlider.Get()) bar->SetValue(bar->MaxValue());
        if (Platform::TextLabel* label = progressText.Get()) label->SetText("MAX");
        return;
    }
    if (Platform::Slider* bar = progressSlider.Get()) bar->SetValue(BarRatio(score_, threshold_));
    if (Platform::TextLabel* label = progressText.Get()) {
        label->SetText(AmountUtils::ToPrettyString(score_) + "/" +
                       AmountUtils::ToPrettyString(threshold_));
    }
    // Has to follow the new score and threshold, since it sets the preview bar from them.
    HideTempProgress();
}

void ItemInfoPanel::ShowTempProgress(const Factories::Stats::StatInfo& stat) {
    Platform::Slider* bar = tempProgressSlider.Get();
    if (bar == nullptr || !tweens_) return;
    // With a score of 40, a stat value of 25 and a threshold of 100, the preview bar heads for the
    // ratio of 65 to 100. score_ itself is not changed.
    const float target = BarRatio(static_cast<double>(score_) + stat.Value, threshold_);
    // Starts from the bar's present value and is stored so that HideTempProgress can stop it.
    sliderTween_ = tweens_->To<float>(
        Platform::TweenTarget::Of(*bar), [bar] { return bar->Value(); },
        [bar](float value) { bar->SetValue(value); }, target, sliderDuration);
}

void ItemInfoPanel::HideTempProgress() {
    // The tween must stop before the bar is set back, or its next step would overwrite the value.
    if (sliderTween_) {
        sliderTween_->Kill();
        sliderTween_.reset();
    }
    if (Platform::Slider* bar = tempProgressSlider.Get())
        bar->SetValue(BarRatio(score_, threshold_));
}

void ItemInfoPanel::OpenInfo() {
    // The lock holds the item for the length of the call. If its view has gone, the pointer is
    // null, the cast gives null and nothing opens.
    std::shared_ptr<Platform::Component> item = baseItemController_.lock();
    auto* controller = dynamic_cast<Board::BaseItemController*>(item.get());
    if (itemsInfoRouter_ && controller != nullptr && !controller->IsDestroyed()) {
        itemsInfoRouter_->OpenControllerInfo(*controller);
    }
}

void ItemInfoPanel::TryShowTimer(const std::string& itemId) {
    if (TimerController* timer = timerContainer.Get()) timer->Init(itemId);
}

// The node belongs to a pooled row, so it may show another stat after the next selection.
Platform::Node* ItemInfoPanel::GetStatView(ZazeZode::Game::StatsType type) const {
    for (StatItem* row : StatRows()) {
        if (row->StatType() == type) return &row->GetNode();
    }
    return nullptr;
}

const std::vector<StatItem*>& ItemInfoPanel::StatRows() const {
    return statItemPool_ ? statItemPool_->PooledItems() : NoRows();
}

void ItemInfoPanel::OnDestroy() {
    // The handlers capture a plain this, so they must not outlive the panel.
    subscriptions_.Clear();
    // The tween's setter holds a plain pointer to the slider, so it is stopped along with the
    // panel.
    if (sliderTween_) sliderTween_->Kill();
}

}  // namespace Tarnwell::Game::UI::Main
