#pragma once

#include <span>

#include "shell/audio/audio_manager.h"
#include "shell/loader/adressables_loader.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/assign_scene_to_load.h"

namespace velmora {

/// What every scene carries besides its own objects.
struct SceneServices {
    Ref<AudioManager> audioManager;
    Ref<AdressablesLoader> adressablesLoader;
    Ref<DataPersistenceManager> saves;
    Ref<LanguagePersistenceManager> settings;
};

/// Adds the services to the scene that is being built, with one of the sound tables. Call it first: the settings are
/// then delivered before the first frame of the scene's own behaviours.
SceneServices addSceneServices(std::span<const SoundEntry> sounds, HelpScreenTemplate helpScreen = {});

/// Leaves the scene, by way of the loader, for the one that AssignSceneToLoad names.
void openLoader();
/// Names the next scene and leaves for it.
void requestScene(SceneIndex scene);

}  // namespace velmora
