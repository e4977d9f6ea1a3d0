/*
 * Provides the shared life cycle of a page that fills itself with pooled rows. Init makes the pool
 * once, Show and Hide switch the content node and empty the page, and a derived page then takes
 * rows with Take and puts their subscriptions into ItemsDisp. Inject must come before Init,
 * because the pool receives the resolver only in the call that creates it.
 */
#pragma once

#include <memory>

#include "game/ui/stations/BasePageController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"
#include "platform/reactive/CompositeDisposable.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI::Stations {

// A page whose rows of kind T come from a pool made from the row template; the rows'
// subscriptions live in ItemsDisp and end whenever the page is emptied.
template <class T>
class BasePageControllerOf : public BasePageController {
public:
    Platform::ComponentRef<T> pageItem;
    Platform::NodeRef itemsParent;
    Platform::NodeRef content;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields.Required("pageItem", pageItem).Required("itemsParent", itemsParent);
        fields.Required("content", content);
    }
    void Inject(Platform::IObjectResolver& resolver) override { resolver_ = &resolver; }

    void Init() override {
        // A second call keeps the existing pool. With the template or parent missing no pool is
        // made, and Take then returns null and Rows an empty list.
        if (pool_ || pageItem.Get() == nullptr || itemsParent.Get() == nullptr) return;
        pool_ = std::make_unique<ZazeZode::UI::ViewPool<T>>(*pageItem.Get(), *itemsParent.Get());
        if (resolver_ != nullptr) pool_->Init(*resolver_);
    }
    void Show() override {
        if (Platform::Node* root = content.Get()) root->SetActive(true);
        // A derived Show should call this one before taking rows, since it returns the rows
        // already out.
        ClearItems();
    }
    void Hide() override {
        if (Platform::Node* root = content.Get()) root->SetActive(false);
        ClearItems();
    }
    void RebuildLayout() {
        Platform::Node* root = content.Get();
        if (root != nullptr && root->GetRectTransform() != nullptr) {
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root->GetRectTransform());
        }
    }
    void ClearItems() {
        // Subscriptions end first, so their handlers cannot reach a row that is already back in
        // the pool.
        itemsDisp_.Clear();
        // The pool disposes of each row it takes back.
        if (pool_) pool_->ReleaseAll();
    }

    const std::vector<T*>& Rows() const {
        // A shared empty list gives the returned reference something lasting to refer to before
        // the pool exists.
        static const std::vector<T*> none;
        return pool_ ? pool_->PooledItems() : none;
    }

protected:
    T* Take() { return pool_ ? &pool_->Get() : nullptr; }
    Platform::CompositeDisposable& ItemsDisp() { return itemsDisp_; }

private:
    // Not owned; the resolver has to remain valid until Init has used it.
    Platform::IObjectResolver* resolver_ = nullptr;
    Platform::CompositeDisposable itemsDisp_;
    std::unique_ptr<ZazeZode::UI::ViewPool<T>> pool_;
};

}  // namespace Tarnwell::Game::UI::Stations
