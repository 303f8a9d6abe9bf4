/*
 * Keeps the object tree and the live state of components in step, and works out world placements
 * on demand. A change of activity runs down through refreshActive to the components, where
 * refreshLive calls onEnable or onDisable if the state really changed. A change of placement runs
 * down through markMoved, which only marks and counts; placement() recomputes later and caches the
 * result.
 */
#include "platform/object.h"

#include "platform/core/runtime.h"

namespace velmora {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = enabled_ && object_->activeInHierarchy();
    if (std::exchange(live_, live) == live) return;
    live ? onEnable() : onDisable();
}

// The component is stored and given its object before the hooks run, because attach and onCreate
// may call object(). The reference survives onCreate adding more components: the vector may move
// its pointers, not what they point to.
void Object::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.attach();
    added.onCreate();
    added.refreshLive();
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    if (parent_) parent_->onChildrenChanged();
    refreshActive();
}

void Object::refreshActive() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Stopping here is enough, since the levels below depend on this flag and their own
    // activeSelf_ alone.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    // By position, since the callbacks may add components and children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!active) components_[i]->onObjectDeactivated();
        components_[i]->refreshLive();
    }
}

void Object::destroy() {
    runtime().scene.destroy(*this);
}

void Object::destroyAfter(float delay) {
    runtime().scene.destroyAt(*this, gameTime() + delay);
}

void Object::destroyChildren() {
    while (!children_.empty()) {
        Object& child = *children_.back();
        // Deactivated first, since a root has no parent to hold it inactive: setParent would
        // otherwise enable the child of an inactive object. setParent also shortens children_,
        // which ends the loop.
        child.setActive(false);
        child.setParent(nullptr);
        child.destroy();
    }
}

Object& Object::createChild(std::string childName, Vec2 localPosition, float localRotation) {
    Object& child = createObject(std::move(childName), localPosition, localRotation);
    child.setParent(this);
    return child;
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : runtime().scene.roots;
}

void Object::setParent(Object* parent) {
    auto& former = siblings();
    // The list depends on parent_, so this comes before parent_ changes. The object must be in it;
    // base() points one past the match, hence the - 1.
    former.erase(std::find(former.rbegin(), former.rend(), this).base() - 1);
    if (parent_) parent_->onChildrenChanged();
    parent_ = parent;
    siblings().push_back(this);
    if (parent_) parent_->onChildrenChanged();
    markMoved();
    refreshActive();
}

void Object::setSiblingIndex(int index) {
    auto& list = siblings();
    std::erase(list, this);
    // The bound is taken after the erase: among three siblings, index 5 becomes 2, the last place.
    list.insert(list.begin() + std::clamp(index, 0, int(list.size())), this);
    if (parent_) parent_->onChildrenChanged();
}

void Object::setLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void Object::setLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) markMoved();
}

void Object::setLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

void Object::setPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Object::setRotation(float degrees) {
    // rotation() adds up the angles, so 90 under a parent at 30 is stored as 60.
    setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

// Below a stale placement all are stale, and nobody has seen the present version.
void Object::markMoved() {
    if (std::exchange(placementStale_, true)) return;
    ++placementVersion_;
    for (Object* child : children_) child->markMoved();
}

const Affine& Object::placement() const {
    if (std::exchange(placementStale_, false)) {
        placement_ = Affine::of(localPosition_, localRotation_, localScale_);
        // Asking the parent refreshes all above it too, so no fresh object lies below a stale one;
        // markMoved relies on that to stop early.
        if (parent_) placement_ = parent_->placement() * placement_;
    }
    return placement_;
}

Object& createObject(std::string name, Vec2 position, float rotation) {
    Object& object = runtime().scene.add(std::make_unique<Object>());
    object.name = std::move(name);
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
    return object;
}

const std::vector<std::unique_ptr<Object>>& sceneObjects() {
    return runtime().scene.objects;
}

Object* findObject(std::string_view name) {
    for (const auto& object : sceneObjects())
        if (object->name == name) return object.get();
    return nullptr;
}

}  // namespace velmora
