#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/affine.h"
#include "platform/ref.h"

namespace velmora {

class Object;
class Behaviour;

/// A part of a scene object. It lives until its object is destroyed.
class Component : public Tracked {
public:
    /// Not to be used in a constructor: wait for onCreate.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool isLive() const { return live_; }

protected:
    /// Runs at once when the component is added, also on an inactive object.
    virtual void onCreate() {}
    /// Run whenever isLive() changes, the first time just after onCreate.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Runs when the object is destroyed, also when its scene is left; handles still work then.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class PhysicsWorld;

    /// The platform's own hooks, which subclasses' overrides cannot displace.
    virtual void attach() {}
    virtual void onObjectDeactivated() {}
    virtual Behaviour* asBehaviour() { return nullptr; }
    void refreshLive();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
};

/// A thing in the scene: a placement in a hierarchy, with components. An object template is simply a function that
/// makes an object and adds its components and children.
class Object : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// Unique within the run; later objects have larger numbers.
    int id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// An inactive object and all below it are not drawn, updated or found by physics. Their routines end for good;
    /// their delayed calls go on.
    void setActive(bool active);

    /// Destroys the object with its children at the end of the frame, or after a delay in game time. Until then it
    /// works as before.
    void destroy();
    void destroyAfter(float delay);
    /// Takes the children out of the hierarchy at once and destroys them at the end of the frame.
    void destroyChildren();

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object& createChild(std::string childName, Vec2 localPosition = {}, float localRotation = 0);
    /// Makes it the last child of `parent`, or a root. Its local placement is kept.
    void setParent(Object* parent);
    void setSiblingIndex(int index);

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void setLocalPosition(Vec2 position);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec2 scale);
    void setLocalScale(float scale) { setLocalScale({scale, scale}); }

    /// The placement in the world. A rotation reads back as it was set, not wrapped: compare with deltaAngle.
    Vec2 position() const { return parent_ ? placement().origin : localPosition_; }
    float rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }
    void setPosition(Vec2 position);
    void setRotation(float degrees);
    Vec2 up() const { return directionOf(rotation()); }
    Vec2 right() const { return rotated({1, 0}, rotation()); }
    Vec2 transformPoint(Vec2 local) const { return placement().point(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return placement().inverse().point(world); }
    const Affine& placement() const;
    /// Grows whenever the placement in the world changes.
    unsigned placementVersion() const { return placementVersion_; }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        adopt(std::move(component));
        return added;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Whether it belongs to the interface rather than to the world.
    virtual bool isNode() const { return false; }

protected:
    /// The children, their order, or one's being active has changed.
    virtual void onChildrenChanged() {}

private:
    friend class Scene;

    void adopt(std::unique_ptr<Component> component);
    void refreshActive();
    void markMoved();
    std::vector<Object*>& siblings() const;

    int id_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    bool removed_ = false;
    mutable bool placementStale_ = true;
    unsigned placementVersion_ = 1;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    Object* parent_ = nullptr;
    mutable Affine placement_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// A new root object of the running scene.
Object& createObject(std::string name, Vec2 position = {}, float rotation = 0);

/// Every object of the scene, active or not, oldest first.
const std::vector<std::unique_ptr<Object>>& sceneObjects();

/// The oldest object of that name, active or not, or null.
Object* findObject(std::string_view name);

/// Every component of the scene that is a T (a class or an interface), active or not, by the age of its object.
/// This and findFirst walk the whole scene: keep what they return.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (const auto& object : sceneObjects())
        for (const auto& component : object->components())
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* findFirst() {
    for (const auto& object : sceneObjects())
        if (T* match = object->get<T>()) return match;
    return nullptr;
}

}  // namespace velmora
