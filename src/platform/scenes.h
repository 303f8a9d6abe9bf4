#pragma once

namespace velmora {

/// Replaces the running scene at the end of this frame: all its objects are destroyed and the new scene is built.
void loadScene(int index);
int activeSceneIndex();

/// A scene that is being prepared and waits for leave to replace the running one.
class SceneLoad {
public:
    explicit SceneLoad(int index);

    /// Rises to 0.9 and stays there while the activation is held.
    float progress() const;
    void allowActivation() const { loadScene(index_); }

private:
    int index_;
    double startedAt_;
};

}  // namespace velmora
