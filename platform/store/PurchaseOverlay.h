#pragma once
// The desktop store's purchase confirmation, drawn over the whole window on a canvas above
// every other: the product's title, description and price, and four answers (pay, pay later,
// decline the payment, cancel). Its texts are the store's own, in English or, for a Russian
// locale, in Russian. Only a windowed run shows it; without a window the store answers with
// its settings. Without scenes (they are gone) a purchase is cancelled.

#include <memory>
#include <string>

#include "platform/async/CompletionSource.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/IPurchaseDialog.h"

namespace Platform {

class PurchaseOverlay final : public IPurchaseDialog {
public:
    static constexpr int SortingOrder = 30000;

    // locale as "language-COUNTRY" or "language"; "ru" picks the Russian texts. The scenes are
    // not kept alive: they go with the drawing they belong to.
    PurchaseOverlay(std::weak_ptr<SceneManager> scenes, std::string locale);
    ~PurchaseOverlay() override;

    Task<PurchaseOutcome> Ask(const StoreListing& listing) override;

    // The overlay's root while it is shown; null otherwise.
    Node* Root() const { return root_.lock().get(); }

private:
    void Build(const StoreListing& listing, CompletionSource<PurchaseOutcome> answer);
    void Close();

    std::weak_ptr<SceneManager> scenes_;
    bool russian_ = false;
    std::weak_ptr<Node> root_;
};

}  // namespace Platform
