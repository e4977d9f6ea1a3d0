#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ZazeZode::Modules::Economy {

// The registered processors of one role and the first compatible one for a record. Every
// processor's compatibility is a test of the record's class, so the answer found for a class
// is kept and later records of that class skip the walk. A record that no processor serves
// is walked again each time, so each such lookup is reported.
template <class Processor, class Record>
class EconomyProcessors {
public:
    void Set(std::vector<std::shared_ptr<Processor>> processors) {
        processors_ = std::move(processors);
        byClass_.clear();
    }
    const std::vector<std::shared_ptr<Processor>>& All() const { return processors_; }

    // Null when none is compatible; record must not be null.
    Processor* Find(const std::shared_ptr<Record>& record) const {
        const std::type_info* type = &typeid(*record);
        for (const auto& [known, processor] : byClass_) {
            if (known == type) return processor;
        }
        for (const std::shared_ptr<Processor>& processor : processors_) {
            if (processor->IsCompatible(record)) {
                byClass_.emplace_back(type, processor.get());
                return processor.get();
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<Processor>> processors_;
    mutable std::vector<std::pair<const std::type_info*, Processor*>> byClass_;
};

}  // namespace ZazeZode::Modules::Economy
