#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/chains/ItemChainsConfig.h"
#include "game/economy/buffs/BaseBuffCalculator.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Economy {

// The buffs of a chain, asked for one item kind: those whose ChainKey is the Id of the first
// chain holding the record's kind, whatever its grade. A kind in no chain, a missing record or
// one of another type leaves the value unchanged. The chains config indexes kinds by chain and
// the calculator indexes its buffs by chain, so a query costs two lookups.
template <class T, class TInfo>
class ChainBuffCalculator : public BaseBuffCalculator<T> {
public:
    explicit ChainBuffCalculator(Platform::IObjectResolver& resolver)
        : ChainBuffCalculator(resolver.Resolve<ZazeZode::Game::ItemChainsConfig>()) {}
    explicit ChainBuffCalculator(std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chains)
        : chains_(std::move(chains)) {}

    float CalculateBuff(float value, const IBuffAdditionalInfo* additionalInfoBuff) const override {
        const auto* record = dynamic_cast<const TInfo*>(additionalInfoBuff);
        if (!record) return value;
        const ZazeZode::Game::ItemChainData* chain = chains_->GetItemChain(record->Key());
        if (!chain) return value;
        auto found = byChain_.find(std::string_view(chain->Id));
        if (found == byChain_.end()) return value;
        return BaseBuffCalculator<T>::Apply(value, found->second);
    }

protected:
    void OnAdded(const T& buff) override { byChain_[buff.ChainKey.ToString()].push_back(&buff); }
    void OnRemoved(const T& buff) override {
        auto found = byChain_.find(std::string_view(buff.ChainKey.ToString()));
        if (found == byChain_.end()) return;
        std::vector<const T*>& buffs = found->second;
        auto copy = std::find(buffs.begin(), buffs.end(), &buff);
        if (copy != buffs.end()) buffs.erase(copy);
        if (buffs.empty()) byChain_.erase(found);
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>()(text);
        }
    };

    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chains_;
    // The active buffs of each chain id, in the order added; each points into CachedBuffs.
    std::unordered_map<std::string, std::vector<const T*>, TextHash, std::equal_to<>> byChain_;
};

}  // namespace Tarnwell::Game::Economy
