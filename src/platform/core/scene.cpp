/*
 * Switches scenes between frames and destroys objects in batches. destroy() only marks and lists
 * an object; destroyDoomed() later runs the callbacks, unlinks the object with its descendants,
 * expires the references and frees the memory, in that order. A requested scene is opened by
 * beginFrame(), and endFrame() clears away what was doomed during the frame.
 */
#include "platform/core/scene.h"

#include "platform/core/runtime.h"
#include "platform/particles.h"
#include "platform/scenes.h"

namespace velmora {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kPreparationTime = 0.1f;

}  // namespace

void Scene::open(int sceneIndex) {
    index = sceneIndex;
    if (runtime().options.buildScene) runtime().options.buildScene(sceneIndex);
}

void Scene::close() {
    closing_ = true;
    // Callbacks may add new root objects during the destruction, so this repeats until none is
    // left.
    while (!roots.empty()) {
        for (Object* root : roots) destroy(*root);
        destroyDoomed();
    }
    runtime().scheduler.clear();
    runtime().physics.clear();
    cameras.clear();
    canvases.clear();
    closing_ = false;
}

void Scene::beginFrame() {
    screenRects.clear();
    if (const auto next = std::exchange(requestedIndex, std::nullopt)) {
        // This must precede close(), which destroys the objects that use the pictures.
        formerPictures_ = runtime().assets.picturesInUse();
        close();
        open(*next);
    }
}

void Scene::endFrame() {
    // By position, since an effect's stop callback may make new ones.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (ParticleSystem* effect = effects[i]; effect && effect->playing_) effect->advance();

    std::erase_if(timedDestructions_, [this](const auto& entry) {
        if (entry.first && entry.second > gameTime()) return false;
        if (entry.first) destroy(*entry.first);
        return true;
    });
    destroyDoomed();
    formerPictures_.clear();
}

Object& Scene::add(std::unique_ptr<Object> object) {
    object->id_ = ++lastId_;
    roots.push_back(object.get());
    return *objects.emplace_back(std::move(object));
}

void Scene::destroy(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomed_.push_back(object);
}

void Scene::destroyDoomed() {
    // An onDestroy() may doom further objects, which then form the next batch.
    while (!doomed_.empty()) {
        std::vector<Object*> leaving;
        const auto collect = [&leaving](Object* object) {
            // The flag keeps an object from being collected twice when it is doomed along with its
            // parent.
            if (object && !std::exchange(object->removed_, true)) leaving.push_back(object);
        };
        const auto doomed = std::exchange(doomed_, {});
        for (Object* object : doomed) {
            if (object) object->setActive(false);
            collect(object);
        }
        // The list grows during the loop as children are collected, hence the index.
        for (std::size_t i = 0; i < leaving.size(); ++i) {
            for (std::size_t c = 0; c < leaving[i]->components_.size(); ++c) leaving[i]->components_[c]->onDestroy();
            for (Object* child : leaving[i]->children_) collect(child);
        }

        for (Object* object : leaving)
            if (object->parent_ && !object->parent_->removed_) std::erase(object->parent_->children_, object);
        std::erase_if(roots, [](const Object* root) { return root->removed_; });
        // References are expired while the objects still exist; the erase below frees them.
        for (Object* object : leaving) {
            object->expire();
            for (const auto& component : object->components_) component->expire();
        }
        std::erase_if(objects, [](const auto& object) { return object->removed_; });
        std::erase(effects, nullptr);
    }
}

void loadScene(int index) {
    runtime().scene.requestedIndex = index;
}

int activeSceneIndex() {
    return runtime().scene.index;
}

SceneLoad::SceneLoad(int index) : index_(index), startedAt_(realTime()) {}

// A scene is built by code in one go, so there is nothing to wait for but the slider's sake.
float SceneLoad::progress() const {
    // Rises to 0.9 within 0.1 seconds of real time and stays there. After 0.05 seconds it is 0.45.
    return kHeldProgress * clamp01(float(realTime() - startedAt_) / kPreparationTime);
}

}  // namespace velmora
