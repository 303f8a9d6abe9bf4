#pragma once

#include "platform/behaviour.h"
#include "shell/state/assign_scene_to_load.h"

namespace velmora {

class AdressablesLoader;
class Slider;

/// Every change of scene passes through here: it fetches the next scene's map, and then opens that scene.
class SceneLoader : public Behaviour {
public:
    SceneLoader(Slider& progress, AdressablesLoader& loader);

private:
    void onStart() override;
    Routine LoadScene(SceneIndex index);
    void fetchAssetsFor(SceneIndex index);
    void creep();

    Ref<Slider> progressSlider;
    Ref<AdressablesLoader> adressablesLoader;
};

}  // namespace velmora
