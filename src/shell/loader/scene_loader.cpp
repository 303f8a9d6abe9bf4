/*
 * Takes the game from the loading scene into the one named in AssignSceneToLoad. LoadScene has the
 * map fetched, waits for the adressableIsLoaded flag, then loads the scene and lets it activate
 * once it is ready. The bar shows a mixture of fixed marks, real progress and a slow creep.
 */
#include "shell/loader/scene_loader.h"

#include "platform/clock.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "platform/ui/controls.h"
#include "shell/loader/adressables_loader.h"
#include "shell/loader/adressables_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kPause = 0.5f;
constexpr float kCreepPerSecond = 0.02f;

// Marks on the progress bar.
constexpr float kAssetsArrived = 0.2f;
constexpr float kCreepLimit = 0.4f;
constexpr float kLastStretch = 0.7f;
constexpr float kAlmostThere = 0.85f;
constexpr float kSceneReady = 0.9f;

/// The bosses have maps of their own.
int marathonMap(const LocalCampaignSave& game) {
    // Level 9 gets map 17, for example, while level 10 gets the map already drawn in
    // currentRandomBM.
    switch (game.marathonStats_Current.level) {
        case 4: return 3;
        case 9: return 17;
        case 14: return 21;
        case 19:
        case 24: return 20;
        default: return game.currentRandomBM;
    }
}

}  // namespace

SceneLoader::SceneLoader(Slider& progress, AdressablesLoader& loader)
    : progressSlider(progress), adressablesLoader(loader) {}

void SceneLoader::onStart() {
    // A scene that was left while paused must not hold the loader's waits for ever.
    setTimeScale(1);
    progressSlider->setValue(0);
    startRoutine(LoadScene(record<AssignSceneToLoad>().sceneToLoad));
}

void SceneLoader::fetchAssetsFor(SceneIndex index) {
    auto& game = record<LocalCampaignSave>();
    // The marathon flag counts only for these two scenes, so the campaign or a menu opens normally
    // even while it is set.
    const bool isMarathon = game.isMarathon && (index == SceneIndex::Battle || index == SceneIndex::MarathonOrTutorial);
    if (index == SceneIndex::Campaign) {
        adressablesLoader->LoadCampaignMapAdressables();
    } else if (isMarathon) {
        game.terrainTriggerNumber = marathonMap(game);
        adressablesLoader->LoadBattleMapAdressables(game.terrainTriggerNumber);
    } else if (index == SceneIndex::Battle) {
        // These numbers start at 1 and the loader's at 0: number 5 asks for map 4. The marathon's
        // numbers are passed on unchanged.
        adressablesLoader->LoadBattleMapAdressables(game.spriteBattleMapNumber - 1);
    } else {
        // Nothing is fetched for the other scenes, so the flag is raised here; otherwise LoadScene
        // would wait for ever.
        record<AdressablesManager>().adressableIsLoaded = true;
    }
}

void SceneLoader::creep() {
    progressSlider->setValue(progressSlider->value() + deltaTime() * kCreepPerSecond);
}

Routine SceneLoader::LoadScene(SceneIndex index) {
    auto& assets = record<AdressablesManager>();
    // Lowered before the fetch, or a flag left up by the last load would end the wait at once.
    assets.adressableIsLoaded = false;
    co_await seconds(kPause);
    fetchAssetsFor(index);
    while (!assets.adressableIsLoaded) {
        creep();
        co_await nextFrame();
    }
    progressSlider->setValue(kAssetsArrived);
    co_await seconds(kPause);

    const SceneLoad load(toInt(index));
    for (float _progress = 0; _progress < kSceneReady;) {
        // Rises by at most 1 a second, so even a scene that is ready at once takes about 0.9
        // seconds to get through the loop.
        _progress = moveTowards(_progress, load.progress(), deltaTime());
        if (_progress >= kAssetsArrived) {
            // At 0.65 the bar shows 0.65; from 0.7 on it stands at 0.85 until the scene is ready.
            progressSlider->setValue(_progress >= kLastStretch ? kAlmostThere : _progress);
        } else if (progressSlider->value() < kCreepLimit) {
            creep();
        }
        co_await nextFrame();
    }
    progressSlider->setValue(1);
    load.allowActivation();
}

}  // namespace velmora
