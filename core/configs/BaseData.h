#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/configs/IBaseComponent.h"
#include "core/configs/IConfigData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// One entity row: its id (the text of the key naming the entity), a grouping prefix and
// title for the tools, and two lists of polymorphic components. Each element of a list
// names its class in "$type" (registered with JsonTypes<TComponent> or
// JsonTypes<IBaseComponent>).
template <class TComponent>
class BaseData : public IConfigData {
public:
    using ComponentType = TComponent;
    using PrefixEntry = std::pair<std::string, std::string>;  // (text, value)

    const std::string& Id() const override { return id_; }
    const std::string& Prefix() const override { return prefix_; }
    const std::string& Title() const override { return title_; }

    void SetId(std::string id) { id_ = std::move(id); }
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    void SetTitle(std::string title) { title_ = std::move(title); }

    const std::vector<std::shared_ptr<TComponent>>& Components() const { return components_; }
    const std::vector<std::shared_ptr<IBaseComponent>>& BaseComponents() const {
        return baseComponents_;
    }
    void AddComponent(std::shared_ptr<TComponent> component) {
        components_.push_back(std::move(component));
    }
    void AddBaseComponent(std::shared_ptr<IBaseComponent> component) {
        baseComponents_.push_back(std::move(component));
    }

    std::vector<IBaseComponent*> GetComponents() const override {
        std::vector<IBaseComponent*> result;
        result.reserve(components_.size() + baseComponents_.size());
        for (const auto& component : components_) {
            if (component) result.push_back(component.get());
        }
        for (const auto& component : baseComponents_) {
            if (component) result.push_back(component.get());
        }
        return result;
    }

    IBaseComponent* GetComponent(std::type_index type) const override {
        return FindInLookupOrder([type](IBaseComponent& component) {
            return std::type_index(typeid(component)) == type;
        });
    }
    using IConfigData::GetComponent;

    IBaseComponent* FindInLookupOrder(
        const std::function<bool(IBaseComponent&)>& match) const override {
        for (const auto& component : baseComponents_) {
            if (component && match(*component)) return component.get();
        }
        for (const auto& component : components_) {
            if (component && match(*component)) return component.get();
        }
        return nullptr;
    }

    // Within the typed components only.
    TComponent* FindComponent(const std::function<bool(const TComponent&)>& match) const {
        for (const auto& component : components_) {
            if (component && match(*component)) return component.get();
        }
        return nullptr;
    }
    std::vector<TComponent*> FindAllComponents(
        const std::function<bool(const TComponent&)>& match) const {
        std::vector<TComponent*> result;
        for (const auto& component : components_) {
            if (component && match(*component)) result.push_back(component.get());
        }
        return result;
    }
    // Within the base components only.
    IBaseComponent* FindBaseComponent(
        const std::function<bool(const IBaseComponent&)>& match) const {
        for (const auto& component : baseComponents_) {
            if (component && match(*component)) return component.get();
        }
        return nullptr;
    }
    std::vector<IBaseComponent*> FindAllBaseComponents(
        const std::function<bool(const IBaseComponent&)>& match) const {
        std::vector<IBaseComponent*> result;
        for (const auto& component : baseComponents_) {
            if (component && match(*component)) result.push_back(component.get());
        }
        return result;
    }

    // Prefixes the tools offer for this kind of row.
    virtual std::vector<PrefixEntry> GetPrefixNames() const { return {}; }
    std::vector<PrefixEntry> GetAllPrefixNames() const {
        std::vector<PrefixEntry> result{{"<none>", ""}};
        for (PrefixEntry& entry : GetPrefixNames()) result.push_back(std::move(entry));
        return result;
    }

    // A derived row lists its base first.
    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("Id", id_);
        fields("Prefix", prefix_);
        fields("Title", title_);
        fields("components", components_);
        fields("baseComponents", baseComponents_);
    }

private:
    std::string id_;
    std::string prefix_;
    std::string title_;
    std::vector<std::shared_ptr<TComponent>> components_;
    std::vector<std::shared_ptr<IBaseComponent>> baseComponents_;
};

}  // namespace ZazeZode::Core
