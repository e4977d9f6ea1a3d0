#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/di/IObjectResolver.h"
#include "platform/json/JsonTypes.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Tutorial {

// The closed set of classes that serve one kind of record (tasks or conditions), and one
// instance of each once built. Adding a class also admits its record class to the design
// data's "$type" set of Record, so a record is readable exactly when some class serves it.
// A record no class accepts finds nothing; it never becomes a new class.
template <class Contract, class Record>
class TutorialRegistry {
public:
    // T serves T::Data. Adding a class twice keeps the first.
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<Contract, T> && !std::is_abstract_v<T> &&
                          std::is_default_constructible_v<T>,
                      "a registered class implements the contract and is made without arguments");
        using Data = typename T::Data;
        if constexpr (!std::is_abstract_v<Data> && std::is_default_constructible_v<Data>) {
            Platform::JsonTypes<Record>::template Register<Data>();
        }
        const std::type_index type(typeid(T));
        for (const Entry& entry : classes_) {
            if (entry.type == type) return;
        }
        classes_.push_back({type, [] { return std::make_shared<T>(); }});
    }

    // One instance of each class, in the order added; each is injected at once when
    // injectNow. A failure passes to the caller, the instances made so far staying. Building
    // again does nothing.
    void Build(Platform::IObjectResolver& resolver, bool injectNow) {
        resolver_ = resolver.weak_from_this();
        if (built_) return;
        built_ = true;
        for (const Entry& entry : classes_) {
            std::shared_ptr<Contract> instance = entry.create();
            if (injectNow) instance->Inject(resolver);
            instances_.push_back(std::move(instance));
        }
    }

    // The first instance whose IsCompatible accepts the record; null when none does.
    std::shared_ptr<Contract> Find(const Record& record) const {
        for (const std::shared_ptr<Contract>& instance : instances_) {
            if (instance->IsCompatible(record)) return instance;
        }
        return nullptr;
    }

    // Null once the container is gone.
    std::shared_ptr<Platform::IObjectResolver> Resolver() const { return resolver_.lock(); }
    const std::vector<std::shared_ptr<Contract>>& Instances() const { return instances_; }
    std::size_t ClassCount() const { return classes_.size(); }

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<Contract>()> create;
    };

    std::vector<Entry> classes_;
    std::vector<std::shared_ptr<Contract>> instances_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    bool built_ = false;
};

}  // namespace ZazeZode::Modules::Tutorial
