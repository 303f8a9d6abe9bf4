/*
 * Copies the campaign's state between the live records and GameData. Values that look the same on
 * both sides go through mapPlainValues, which serves both directions; LoadData and SaveData handle
 * the rest, such as the difficulty, the regions, the roster and the convoy. saveAs starts a save
 * by choosing the profile and calling the persistence manager.
 */
#include "campaign/screens/campaign_save.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/recruitment_screen.h"
#include "campaign/screens/roster.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/loader/adressables_manager.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/scout_manager.h"

namespace velmora {

namespace {

/// Calls `map(live, saved)` for each value that a save holds just as the campaign does, so that loading and saving
/// cannot drift apart.
template <class Data, class Map>
void mapPlainValues(ArmyResources& treasury, Data& data, Map map) {
    // On loading, Data is a const GameData and the map assigns to the live value; on saving it
    // assigns to the saved one. A new plain value therefore needs one line here, with types that
    // can be assigned both ways.
    auto& campaign = record<LocalCampaignSave>();
    map(campaign.difficultyMod_increase, data.difficultyMod_increase);
    map(campaign.difficultyMod_decrease, data.difficultyMod_decrease);
    map(campaign.senateSupport, data.senateSupport);
    map(campaign.unitsOrder, data.unitsOrder);
    map(campaign.selectedOfficer, data.selectedOfficer);
    map(record<CampaignStatistics>(), data.statistics);

    map(treasury.gold, data.gold);
    map(treasury.supplies, data.supplies);
    map(treasury.equipment, data.equipment);
    map(treasury.dayFloat, data.dayFloat);
    map(treasury.day, data.day);
    map(treasury.month, data.month);
    map(treasury.year, data.year);

    auto& skills = record<ArmySkills>();
    map(skills.aSkills_points, data.aSkills_points);
    map(skills.armySkillsLevels, data.armySkillsLevels);
    map(skills.armySkillsModifiers, data.armySkillsModifiers);
    map(skills.armySkillMaximumLevel, data.armySkillMaximumLevel);
    map(skills.unlockedEquipment[EquipmentSlot::Weapon], data.unlockedWeapon);
    map(skills.unlockedEquipment[EquipmentSlot::Shield], data.unlockedShield);
    map(skills.unlockedEquipment[EquipmentSlot::Ranged], data.unlockedRange);
    map(skills.unlockedEquipment[EquipmentSlot::Armour], data.unlockedArmor);

    auto& scouts = record<ScoutManager>();
    map(scouts.scoutRisk, data.scoutRisk);
    map(scouts.scoutReport, data.scoutReport);
    map(scouts.infoStatus, data.infoStatus);
    map(scouts.isScouted, data.isScouted);
    map(scouts.attempt, data.attempt);
}

}  // namespace

// The profile is chosen before SaveGame runs and stays selected afterwards, so an autosave leaves
// the autosave profile selected.
void CampaignSave::saveAs(std::string profile) {
    DataPersistenceManager& saves = *DataPersistenceManager::instance();
    saves.selectedProfileId = std::move(profile);
    saves.SaveGame();
    LanguagePersistenceManager::instance()->SaveGameLanguage();
}

void CampaignSave::AutoSave() {
    if (!record<LocalCampaignSave>().isTutorial) saveAs(std::string(kAutosaveProfile));
}

void CampaignSave::LoadData(const GameData& data) {
    mapPlainValues(treasury(), data, [](auto& live, const auto& saved) { live = saved; });
    // Neither a new campaign's record nor an older save has one: the difficulty stays the one the menu holds.
    if (data.difficulty) record<LocalCampaignSave>().difficulty = *data.difficulty;
    record<RegionsManager>().loadFrom(data);
    auto& convoy = record<LocalCampaignSave>()._RFTconvoy;
    // Cleared first, so that a convoy from the campaign played before does not live on when the
    // save has none.
    convoy.reset();
    // The values are given by position, so they must follow the order of RFTconvoy's members.
    if (data.existRFT) convoy = RFTconvoy{data.rft_time, data.rft_supplies, data.rft_equip, data.rft_hi, data.rft_hc};
    ui.roster->LoadPlayerArmyFromData(data);
}

// The army's token has to save first, because the mercenary counts are added to at the end, not
// set: a settlement with 3 of its own and 2 unhired offers is saved with 5.
void CampaignSave::SaveData(GameData& data) {
    mapPlainValues(treasury(), data, [](const auto& live, auto& saved) { saved = live; });
    data.difficulty = record<LocalCampaignSave>().difficulty;
    record<RegionsManager>().saveTo(data);
    ui.roster->saveTo(data);
    data.campaignMapPosition = record<AdressablesManager>().campaignMapPosition;
    // Reads the modifier from `data`, where mapPlainValues has just put it, so it cannot move
    // above that call. The cast drops any fraction.
    data.armyMaxCapacity = int(data.armySkillsModifiers[ArmySkill::ArmyCapacity]);

    const auto& convoy = record<LocalCampaignSave>()._RFTconvoy;
    // Without a convoy the rft_ values are left as they are; LoadData ignores them when this flag
    // is false.
    data.existRFT = convoy.has_value();
    if (convoy) {
        data.rft_time = convoy->time;
        data.rft_supplies = convoy->supplies;
        data.rft_equip = convoy->equipment;
        data.rft_hi = convoy->HI;
        data.rft_hc = convoy->HC;
    }

    // The army's token has just written the settlement's own counts.
    data.availableMerc_LI += ui.recruitment->unhiredOffers(UnitType::LI);
    data.availableMerc_LC += ui.recruitment->unhiredOffers(UnitType::LC);
    data.availableMerc_S += ui.recruitment->unhiredOffers(UnitType::S);
}

}  // namespace velmora
