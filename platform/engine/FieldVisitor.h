#pragma once
// The one protocol through which a component (or a record inside one) lists its serialized
// fields. A class declares them once:
//
//   void VisitFields(FieldVisitor& fields) override {
//       Base::VisitFields(fields);
//       fields("duration", duration_);        // numbers, texts, terms, enums, keys, vectors,
//       fields("tint", tint_);                // colours, asset references: plain values
//       fields("icon", icon_);                // ComponentRef<Image>: a component by path
//       fields("viewContainer", container_);  // NodeRef or ComponentRef<Transform>
//       fields("slots", slots_);              // std::vector of references or of records
//       fields.Required("moveRoot", moveRoot_);  // a reference the class cannot do without
//   }
//
// and prefab reading, instantiation copies, validation and inspectors all walk that list.
// Four kinds reach a visitor:
//   value      any copyable type with a JSON form (platform/json codecs): copied as a whole;
//   reference  NodeRef or ComponentRef<T>: written as a path inside the same prefab;
//   record     a type with VisitFields(FieldVisitor&): its fields, nested;
//   list       a std::vector of references or records, element by element.
// The visit must list the same fields in the same order every time for a given state. A field
// a prefab leaves out keeps the class's default; only a required reference must be set.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Component;
class FieldVisitor;
class Node;

class IFieldValue {
public:
    virtual ~IFieldValue() = default;
    virtual const std::type_info& Type() const = 0;
    virtual std::string TypeDescription() const = 0;
    virtual void Write(JsonValue& out) const = 0;
    // Throws JsonError when the value has the wrong form; the member is then unchanged.
    virtual void Read(const JsonValue& in, const JsonReader& reader) = 0;
    virtual const void* Address() const = 0;
    // Copies from a member of the same type, given by its Address.
    virtual void CopyFrom(const void* source) = 0;
};

class IReferenceField {
public:
    virtual ~IReferenceField() = default;
    virtual bool IsNodeReference() const = 0;
    // What the field expects, for messages: "node" or the component's type.
    virtual std::string ExpectedType() const = 0;
    // The node referred to (a component's node); null when empty or gone.
    virtual Node* TargetNode() const = 0;
    // The component referred to; null for node references.
    virtual Component* TargetComponent() const = 0;
    // A node reference takes the node; a component reference takes the first fitting
    // component on it. False (and the field left empty) when nothing on the node fits.
    virtual bool AssignNode(Node* node) = 0;
    // The class cannot work with it empty.
    virtual bool IsRequired() const { return false; }
    // False when the component does not fit (a node reference takes its node).
    virtual bool AssignComponent(Component* component) = 0;
};

class IRecordField {
public:
    virtual ~IRecordField() = default;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
};

class IListField {
public:
    virtual ~IListField() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // Visits element `index` as an unnamed field.
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

namespace FieldDetail {

template <class T>
struct IsComponentRef : std::false_type {};
template <class T>
struct IsComponentRef<ComponentRef<T>> : std::true_type {};

template <class T>
concept Reference = std::is_same_v<T, NodeRef> || IsComponentRef<T>::value;

template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(T & value, FieldVisitor& visitor) {
    value.VisitFields(visitor);
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
concept List = IsVector<T>::value &&
    (Reference<typename IsVector<T>::Element> || Record<typename IsVector<T>::Element>);

template <class T>
class ValueField final : public IFieldValue {
public:
    explicit ValueField(T& member) : member_(member) {}
    const std::type_info& Type() const override { return typeid(T); }
    std::string TypeDescription() const override { return DescribeType<T>(); }
    void Write(JsonValue& out) const override { JsonDetail::WriteValue(member_, out); }
    void Read(const JsonValue& in, const JsonReader& reader) override {
        T value = member_;
        JsonDetail::ReadValue(value, in, reader);
        member_ = std::move(value);
    }
    const void* Address() const override { return &member_; }
    void CopyFrom(const void* source) override { member_ = *static_cast<const T*>(source); }

private:
    T& member_;
};

class NodeReferenceField final : public IReferenceField {
public:
    explicit NodeReferenceField(NodeRef& member, bool required = false)
        : member_(member), required_(required) {}
    bool IsRequired() const override { return required_; }
    bool IsNodeReference() const override { return true; }
    std::string ExpectedType() const override { return "node"; }
    Node* TargetNode() const override { return member_.Get(); }
    Component* TargetComponent() const override { return nullptr; }
    bool AssignNode(Node* node) override {
        member_ = NodeRef(node);
        return true;
    }
    bool AssignComponent(Component* component) override;

private:
    NodeRef& member_;
    bool required_;
};

// The first component on the node for which `fits` holds, in order; null if none.
Component* FindComponent(Node& node, bool (*fits)(Component&));
Node* NodeOf(Component& component);

template <class T>
class ComponentReferenceField final : public IReferenceField {
public:
    explicit ComponentReferenceField(ComponentRef<T>& member, bool required = false)
        : member_(member), required_(required) {}
    bool IsRequired() const override { return required_; }
    bool IsNodeReference() const override { return false; }
    std::string ExpectedType() const override { return DescribeType<T>(); }
    Node* TargetNode() const override {
        Component* component = TargetComponent();
        return component != nullptr ? NodeOf(*component) : nullptr;
    }
    Component* TargetComponent() const override {
        return member_.Get() != nullptr ? member_.GetComponent() : nullptr;
    }
    bool AssignNode(Node* node) override {
        if (node == nullptr) return member_.Set(nullptr);
        Component* found = FindComponent(*node, &Fits);
        member_.Set(found);
        return found != nullptr;
    }
    bool AssignComponent(Component* component) override { return member_.Set(component); }

private:
    static bool Fits(Component& component) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<T*>(&component) != nullptr;
        }
    }
    ComponentRef<T>& member_;
    bool required_;
};

template <class T>
class RecordField final : public IRecordField {
public:
    explicit RecordField(T& member) : member_(member) {}
    void VisitFields(FieldVisitor& visitor) override { member_.VisitFields(visitor); }

private:
    T& member_;
};

template <class V>
class ListField final : public IListField {
public:
    explicit ListField(V& member) : member_(member) {}
    std::size_t Size() const override { return member_.size(); }
    void Resize(std::size_t size) override { member_.resize(size); }
    void VisitElement(std::size_t index, FieldVisitor& visitor) override;

private:
    V& member_;
};

}  // namespace FieldDetail

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    FieldVisitor& operator()(std::string_view name, T& member) {
        if constexpr (std::is_same_v<T, NodeRef>) {
            FieldDetail::NodeReferenceField field(member);
            VisitReference(name, field);
        } else if constexpr (FieldDetail::IsComponentRef<T>::value) {
            FieldDetail::ComponentReferenceField<typename T::ValueType> field(member);
            VisitReference(name, field);
        } else if constexpr (FieldDetail::List<T>) {
            FieldDetail::ListField<T> field(member);
            VisitList(name, field);
        } else if constexpr (FieldDetail::Record<T>) {
            FieldDetail::RecordField<T> field(member);
            VisitRecord(name, field);
        } else {
            static_assert(std::is_copy_assignable_v<T>, "a serialized value must be copyable");
            FieldDetail::ValueField<T> field(member);
            VisitValue(name, field);
        }
        return *this;
    }

    // A reference a prefab must set: one left out or null is a fault of the prefab.
    template <class T>
    requires FieldDetail::Reference<T> FieldVisitor& Required(std::string_view name, T& member) {
        if constexpr (std::is_same_v<T, NodeRef>) {
            FieldDetail::NodeReferenceField field(member, true);
            VisitReference(name, field);
        } else {
            FieldDetail::ComponentReferenceField<typename T::ValueType> field(member, true);
            VisitReference(name, field);
        }
        return *this;
    }

    // An unnamed field is a list element.
    virtual void VisitValue(std::string_view name, IFieldValue& value) = 0;
    virtual void VisitReference(std::string_view name, IReferenceField& reference) = 0;
    virtual void VisitRecord(std::string_view name, IRecordField& record) = 0;
    virtual void VisitList(std::string_view name, IListField& list) = 0;
};

template <class V>
void FieldDetail::ListField<V>::VisitElement(std::size_t index, FieldVisitor& visitor) {
    visitor(std::string_view(), member_[index]);
}

}  // namespace Platform
