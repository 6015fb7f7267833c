#pragma once

#include <type_traits>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class Reader;
struct Node;
template <class V>
struct Codec;

/// A file under templates/, built once as an object tree whose hooks never run.
class TemplateAsset : public Asset {
public:
    static void Describe(Type<TemplateAsset>& type);

    Object& Top() const { return root->Child(0); }

    /// The top object, or the component on it that `isWanted`, of the template that `node` names.
    static Tracked* ReadReference(const Node& node, const std::type_info& wanted, bool (*isWanted)(const Tracked&));

private:
    static std::unique_ptr<Asset> Load(const std::string& name);

    TreeRoot root{"template"};
};

/// A field that names a template with a `T` on its top object. Its fields can be read without making a copy.
template <class T = Object>
class Template {
public:
    Template() = default;
    /// Any live object serves as a model too.
    Template(const T* model) : model(model) {}

    /// A copy whose hooks have run; without a parent, in the active scene. Throws when no template is set.
    T& Instantiate(Object* parent = nullptr) const { return Engine::Instantiate(*model, parent); }

    explicit operator bool() const { return static_cast<bool>(model); }
    const T* operator->() const { return model.operator->(); }
    const T& operator*() const { return *model; }
    bool operator==(const Template&) const = default;

private:
    Ref<const T> model;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& value, const Node& node, Reader&) {
        const auto isWanted = [](const Tracked& found) { return dynamic_cast<const T*>(&found) != nullptr; };
        value = static_cast<T*>(TemplateAsset::ReadReference(node, typeid(T), isWanted));
    }
};

}  // namespace Engine
