#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/store/StoreState.h"
#include "game/ui/store/BaseItemsContainer.h"
#include "game/ui/store/StoreItemParams.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

// A container of cards of one kind, made from itemTemplate under itemsParent, one per saved
// entry. Its start makes the cards when it has none and starts the ones it has again
// otherwise; its part is shown only with cards in it.
template <class TController>
class BaseItemsContainerOf : public BaseItemsContainer {
public:
    Platform::ComponentRef<TController> itemTemplate;
    Platform::NodeRef itemsParent;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BaseItemsContainer::VisitFields(fields);
        fields("itemTemplate", itemTemplate)("itemsParent", itemsParent);
    }

    Platform::Task<> Init() override {
        std::shared_ptr<Platform::Component> keep = shared_from_this();
        if (items_.empty()) {
            Platform::Task<> create = CreateItems();
            co_await std::move(create);
        } else {
            UpdateItems();
        }
    }
    void PostInit() override { CheckSetActive(); }

    virtual void CheckSetActive() {
        if (Platform::Node* part = container.Get()) part->SetActive(!items_.empty());
    }
    virtual Platform::Task<> CreateItems() { co_return; }
    virtual void UpdateItems() {
        for (TController* item : items_) item->Init(nullptr, {}, false);
    }

    const std::vector<TController*>& Items() const { return items_; }

protected:
    void DestroyItems() {
        for (TController* item : items_) Platform::Destroy(item->GetNode());
        items_.clear();
    }
    // A card for each saved entry, in list order.
    void CreateItemsFrom(const Economy::StoreState::Items& entries, const std::string& source) {
        DestroyItems();
        TController* original = itemTemplate.Get();
        Platform::Node* parent = itemsParent.Get();
        std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
        if (original == nullptr || parent == nullptr || !resolver) return;
        for (const Economy::StoreState::Item& entry : entries) {
            TController* card = MakeCard(original->GetNode(), *parent, *resolver);
            if (card == nullptr) continue;
            // Named by the entry, so that input scripts and tests find each card.
            card->GetNode().SetName(entry->Id);
            card->Init(std::make_shared<const StoreItemParams>(entry), source, false);
            items_.push_back(card);
        }
    }
    static TController* MakeCard(const Platform::Node& original, Platform::Node& parent,
                                 Platform::IObjectResolver& resolver) {
        Platform::InstantiateParams params;
        params.parent = &parent;
        params.resolver = &resolver;
        Platform::Node& copy = Platform::Instantiate(original, params);
        copy.SetActive(true);
        return copy.GetComponent<TController>();
    }
    void AddItem(TController* item) { items_.push_back(item); }

private:
    std::vector<TController*> items_;
};

}  // namespace Tarnwell::Game::UI
