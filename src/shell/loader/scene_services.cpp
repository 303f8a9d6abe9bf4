/*
 * Sets up the objects that scenes have in common and links them to each other. It also holds the
 * way out of a scene: the destination is left in the AssignSceneToLoad record, and the loading
 * scene picks it up from there.
 */
#include "shell/loader/scene_services.h"

#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/loader/device_setup.h"

namespace velmora {

SceneServices addSceneServices(std::span<const SoundEntry> sounds, HelpScreenTemplate helpScreen) {
    Object& device = createObject("Device");
    device.add<FPSlimit>();
    device.add<ResolutionManager>();

    SceneServices services;
    services.settings = createObject("LanguagePersistenceManager").add<LanguagePersistenceManager>();
    services.saves = createObject("DataPersistenceManager").add<DataPersistenceManager>();
    services.audioManager = createObject("AudioManager").add<AudioManager>(sounds);
    services.adressablesLoader = createObject("AdressablesLoader").add<AdressablesLoader>();
    // The two refer to each other, so both must exist before either link is set.
    services.audioManager->adressablesLoader = services.adressablesLoader.get();
    services.adressablesLoader->audioManager = services.audioManager;
    services.adressablesLoader->assetUI_HelpScreen = std::move(helpScreen);
    return services;
}

void openLoader() {
    loadScene(toInt(SceneIndex::Loading));
}

void requestScene(SceneIndex scene) {
    // Written before the loader opens, because SceneLoader reads it on starting.
    record<AssignSceneToLoad>().sceneToLoad = scene;
    openLoader();
}

}  // namespace velmora
