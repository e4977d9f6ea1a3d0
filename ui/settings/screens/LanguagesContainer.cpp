/*
 * Keeps a list of language rows in step with the codes it is given and merges their presses into
 * one stream. Rows are cloned from a template, stay in activeItems_ between shows, and are
 * destroyed when their code is no longer listed. Inject must come before the first UpdateItems
 * with codes, because new rows are made with resolver_.
 */
#include "ui/settings/screens/LanguagesContainer.h"

#include <algorithm>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::Settings {

void LanguagesContainer::Init() {
    // The template is only copied.
    if (LanguageItem* row = itemTemplate.Get()) row->GetNode().SetActive(false);
}

// Without codes, UpdateItems leaves the rows alone and only renews the press subscriptions that
// OnHide dropped.
void LanguagesContainer::OnShow() {
    for (const Click& item : activeItems_) item.second->OnShow();
    UpdateItems(std::nullopt);
}

void LanguagesContainer::OnHide() {
    disposable_.Clear();
    for (const Click& item : activeItems_) item.second->OnHide();
}

void LanguagesContainer::UpdateItems(const std::optional<std::vector<std::string>>& codes) {
    if (codes) {
        // Repeated codes keep their first place: "en", "de", "en" becomes "en", "de".
        std::vector<std::string> distinct;
        for (const std::string& code : *codes) {
            if (std::find(distinct.begin(), distinct.end(), code) == distinct.end()) {
                distinct.push_back(code);
            }
        }
        LanguageItem* original = itemTemplate.Get();
        Platform::Node* parent = rootItems.Get();
        for (const std::string& code : distinct) {
            const bool known = std::any_of(activeItems_.begin(), activeItems_.end(),
                                           [&](const Click& item) { return item.first == code; });
            // Without a template or parent no row is made, but stale rows are still removed below.
            if (known || original == nullptr || parent == nullptr) continue;
            Platform::InstantiateParams params;
            params.parent = parent;
            params.resolver = resolver_;
            Platform::Node& node = Platform::Instantiate(original->GetNode(), params);
            // The template was switched off in Init, so the copy is switched on explicitly.
            node.SetActive(true);
            LanguageItem* row = node.GetComponent<LanguageItem>();
            row->Init();
            row->OnShow();
            row->SetInfo(code);
            activeItems_.emplace_back(code, row);
        }
        // With rows "en", "de" and codes "de", "fr", the loop above has appended "fr" and this
        // step drops "en", leaving "de", "fr".
        std::erase_if(activeItems_, [&](const Click& item) {
            if (std::find(distinct.begin(), distinct.end(), item.first) != distinct.end()) {
                return false;
            }
            item.second->OnHide();
            Platform::Destroy(item.second->GetNode());
            return true;
        });
    }
    // Old subscriptions go first; otherwise a row kept from before would pass each press on twice.
    disposable_.Clear();
    for (const Click& item : activeItems_) {
        LanguageItem* row = item.second;
        disposable_.Add(row->OnClick().Subscribe([this, row](const std::string& code) {
            onClick_.OnNext(Click{code, row});
        }));
    }
}

}  // namespace ZazeZode::Modules::Settings
