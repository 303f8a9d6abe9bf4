#pragma once

namespace velmora {

struct LocalCampaignSave;

/// The experience of a custom army's grade, 0 to 7; none for any other number.
int customBattleExperience(int grade);

/// Fills the army lists with this battle's own units: new ones for a historical or custom battle, and copies of the
/// campaign's otherwise. The enemy of any battle but a custom one comes from the battle table.
void musterArmies(LocalCampaignSave& game);

}  // namespace velmora
