#pragma once

#include <optional>

#include "platform/object.h"

namespace velmora {

class Camera;
class Canvas;
class ParticleSystem;
struct SpriteData;

/// Owns the objects of the running scene, and destroys them when their time has come.
class Scene {
public:
    void open(int index);
    void close();
    bool isClosing() const { return closing_; }

    /// Changes the scene if that was asked for.
    void beginFrame();
    void endFrame();

    Object& add(std::unique_ptr<Object> object);
    void destroyAt(Object& object, double time) { timedDestructions_.push_back({object, time}); }
    void destroy(Object& object);

    int index = 0;
    std::optional<int> requestedIndex;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<ParticleSystem>> effects;
    std::vector<std::pair<Rect, Color>> screenRects;

private:
    void destroyDoomed();

    bool closing_ = false;
    int lastId_ = 0;
    std::vector<Ref<Object>> doomed_;
    std::vector<std::pair<Ref<Object>, double>> timedDestructions_;
    /// Held through a new scene's first frame, so that a picture which both scenes show is not read again.
    std::vector<std::shared_ptr<SpriteData>> formerPictures_;
};

}  // namespace velmora
