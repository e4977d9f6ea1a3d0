#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/contracts/RuntimeClassName.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/economy/buffs/IBuffCalculator.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

// The active buffs of the type T, in the order added. The same object may be active more
// than once; each copy counts, and removing it drops one copy. A concrete calculator chooses
// which of them apply to a query.
template <class T>
class BaseBuffCalculator : public IBuffCalculator {
public:
    bool IsCompatible(std::type_index buffType) const override {
        return buffType == std::type_index(typeid(T));
    }

    void AddBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff) override {
        if (!IsOwn(buff)) return;
        auto typed = std::static_pointer_cast<T>(buff);
        cachedBuffs_.push_back(typed);
        OnAdded(*typed);
    }

    void RemoveBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff) override {
        if (!IsOwn(buff)) return;
        auto found = std::find_if(
            cachedBuffs_.begin(), cachedBuffs_.end(),
            [&buff](const std::shared_ptr<T>& active) { return active.get() == buff.get(); });
        if (found == cachedBuffs_.end()) return;
        const std::shared_ptr<T> removed = *found;
        cachedBuffs_.erase(found);
        OnRemoved(*removed);
    }

    const std::vector<std::shared_ptr<T>>& CachedBuffs() const { return cachedBuffs_; }

    // count + multiplier * value over the buffs that keep accepts, in order: a count adds to
    // count, a percentage to the multiplier (which starts at 1), a buff without info adds
    // nothing. Single precision, the product first.
    template <class Range, class Keep>
    static float Apply(float value, const Range& buffs, const Keep& keep) {
        float count = 0;
        float multiplier = 1;
        for (const auto& buff : buffs) {
            if (!keep(*buff)) continue;
            switch (KindOf(buff->Info.get())) {
                case InfoKind::Percentage:
                    multiplier += buff->Info->Value;
                    break;
                case InfoKind::Count:
                    count += buff->Info->Value;
                    break;
                case InfoKind::None:
                    break;
            }
        }
        const float product = multiplier * value;
        return count + product;
    }
    template <class Range>
    static float Apply(float value, const Range& buffs) {
        return Apply(value, buffs, [](const T&) { return true; });
    }

protected:
    enum class InfoKind { None, Percentage, Count };

    // The exact classes first: a type comparison is much cheaper than a cast.
    static InfoKind KindOf(const ZazeZode::Game::BaseBuffInfo* info) {
        if (!info) return InfoKind::None;
        const std::type_info& type = typeid(*info);
        if (type == typeid(ZazeZode::Game::PercentageBuffInfo)) return InfoKind::Percentage;
        if (type == typeid(ZazeZode::Game::CountBuffInfo)) return InfoKind::Count;
        if (dynamic_cast<const ZazeZode::Game::PercentageBuffInfo*>(info))
            return InfoKind::Percentage;
        if (dynamic_cast<const ZazeZode::Game::CountBuffInfo*>(info)) return InfoKind::Count;
        return InfoKind::None;
    }

    // After a buff became active, and after one copy of it ended.
    virtual void OnAdded(const T& /*buff*/) {}
    virtual void OnRemoved(const T& /*buff*/) {}

private:
    // The buffs manager hands each calculator only its own type; anything else is a
    // programming error.
    bool IsOwn(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff) const {
        if (buff && typeid(*buff) == typeid(T)) return true;
        Platform::Log::Error(Platform::LogTag(ZazeZode::Core::RuntimeClassNameOf(*this)) +
                             "Not a buff of this calculator: " +
                             (buff ? ZazeZode::Core::RuntimeClassNameOf(*buff) : "none"));
        return false;
    }

    std::vector<std::shared_ptr<T>> cachedBuffs_;
};

}  // namespace Tarnwell::Game::Economy
