/*
 * Puts the menu scene together from its services, camera, backdrop and canvas, and finally the
 * object that carries the menu itself.
 */
#include "shell/menu/menu_scene.h"

#include "platform/camera.h"
#include "shell/loader/backdrop.h"
#include "shell/loader/device_setup.h"
#include "shell/menu/ui_main_menu.h"
#include "shell/menu/units_sprites_ref_giver.h"

namespace velmora {

void buildMenuScene() {
    const SceneServices services = addSceneServices(menuSounds());
    Camera& camera = createCamera({}, 7);
    auto& backdrop = createObject("MM_Background").add<Backdrop>(camera);
    Canvas& canvas = createCanvas("Canvas_MainMenu");
    canvas.add<ResolutionManagerMM>(canvas, camera);

    Object& menu = createObject("UI_MainMenu");
    // The stage keeps using the canvas and the backdrop, so both are created before it.
    auto& stage = menu.add<MenuStage>(services, canvas, backdrop);
    menu.add<UI_MainMenu>(stage, menu.add<UnitsSpritesRefGiver>());
}

}  // namespace velmora
