/*
 * Sets up the shared UnitsListBattle record, which camps read through record<UnitsListBattle>();
 * the audio manager is looked up just once here, so it has to exist before the controller
 * registers.
 */
#include "battle/units/battle_host.h"

#include "battle/units/cantabric_circles.h"
#include "battle/units/missiles.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"

namespace velmora {

void BattleHost::registerBattle() {
    auto& registry = record<UnitsListBattle>();
    registry.battleScript = this;
    registry.audioManagerScript = findFirst<AudioManager>();
    registry.eAI_canCallForHelp = true;
    registry.partPoolingScript = createObject("ParticlesPooling").add<ParticlesPooling>();
    cantabricCircles = createObject("CantabricCircles").add<CantabricCircles>();
}

}  // namespace velmora
