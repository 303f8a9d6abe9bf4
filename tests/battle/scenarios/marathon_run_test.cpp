/*
 * Exercises the marathon's bookkeeping without a battle: prices, purchases, the army limit and
 * what a victory writes to the settings. The run works on the save record it is given, so the
 * tests set values in the save, act through the run and then read both.
 */
#include "battle/scenarios/marathon/marathon_run.h"

#include <gtest/gtest.h>

#include "platform/record.h"
#include "shell/saves/game_language.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using enum UnitType;
using Slot = MarathonCostSlot;

class MarathonRunTest : public EmptySceneTest {
protected:
    void begin(Faction faction, int points, const std::vector<UnitData>& army) {
        save.marathonFaction = faction;
        save.marathonStats_Current = {.points = points, .level = 0};
        for (const UnitData& data : army) save.list_MarathonArmy_Current.push_back(std::make_shared<UnitData>(data));
        // Comes after the loop because the run's units are made from the stored list.
        run.InstantiateTroopsReferencesFromData();
    }

    LocalCampaignSave& save = record<LocalCampaignSave>();
    // Declared after save, which must be bound before the run is built from it.
    MarathonRun run{save};
};

TEST_F(MarathonRunTest, PricesFollowTheFactionTheLevelAndTheLosses) {
    begin(Faction::Rome, 0, {{HC, 960, 5001}, {LI, 900, 0}, {HQ, 100, 0}, {S, 1000, 0}});
    const auto costsOf = [&](int unit) { return run.costs(run.army()[unit].get()); };
    // Healing costs nothing at 960 soldiers, 1 at 900 and 4 at 100.
    EXPECT_EQ(costsOf(0)[Slot::Heal], 0);
    EXPECT_EQ(costsOf(1)[Slot::Heal], 1);
    EXPECT_EQ(costsOf(2)[Slot::Heal], 4);
    // With no unit given, the price of healing all is still known: 0 + 1 + 4 + 0 = 5.
    EXPECT_EQ(run.costs(nullptr)[Slot::HealAll], 5);
    EXPECT_EQ(costsOf(0)[Slot::LevelUp], 5);
    save.marathonFaction = Faction::Massalia;
    EXPECT_EQ(costsOf(0)[Slot::LevelUp], 4);
}

TEST_F(MarathonRunTest, PurchasesReachTheStoredUnitEvenAfterTheArmyIsSorted) {
    begin(Faction::Gallia, 10, {{HQ, 500, 0}, {EL, 1000, 181000}});
    // Held as pointers because recruiting reorders run.army(), so an index taken before it may
    // name another unit afterwards.
    const UnitPtr general = run.army()[0], elephants = run.army()[1];
    EXPECT_FALSE(run.levelUp(*elephants));
    EXPECT_TRUE(run.recruit(LI));
    EXPECT_TRUE(run.levelUp(*general));
    EXPECT_TRUE(run.heal(*general));
    EXPECT_FALSE(run.recruit(LI));

    EXPECT_EQ(run.points(), 2);
    // The recruit now leads the run's army while the general is still first in the stored list, so
    // the two lists can't be matched by index.
    EXPECT_EQ(run.army()[0]->unitType, LI);
    EXPECT_EQ(*save.list_MarathonArmy_Current[0], UnitData(HQ, 1000, 701));
    // The next battle's healing goes up to this figure.
    EXPECT_EQ(general->soldiersAtBattleStart, 1000);
    EXPECT_EQ(run.stat(MarathonStat::HiredUnits), 1);
}

TEST_F(MarathonRunTest, AFullArmyTakesNoRecruit) {
    begin(Faction::Iberia, 100, std::vector(kMarathonArmyLimit, UnitData(LI, 1000, 0)));
    // With 100 points to spend, only the limit can be the reason for the refusal.
    EXPECT_FALSE(run.recruit(S));
    EXPECT_EQ(run.points(), 100);
}

TEST_F(MarathonRunTest, AVictoryIsSavedForItsFactionAloneAndNeverLowersTheRecord) {
    begin(Faction::Iberia, 3, {{HQ, 700, 50}});
    save.marathonRecords[Faction::Iberia] = 2;
    GameLanguage settings;
    settings.marathonStats[Faction::Rome][MarathonStat::SavedLevel] = 9;

    // Level 0 pays 16 and the bonus is 7, so 23 points are added to the 3 in hand and 26 are
    // saved. The level reached is 1, below the record of 2, which therefore stays.
    run.win(7);
    run.writeTo(settings);
    EXPECT_EQ(save.pointsToAdd, 23);
    EXPECT_EQ(settings.marathonStats[Faction::Iberia], (MarathonStats{1, 0, 0, 0, 0, 26, 1}));
    EXPECT_EQ(settings.list_MarathonArmy[Faction::Iberia], std::vector{UnitData(HQ, 700, 50)});
    EXPECT_EQ(settings.marathonRecords[Faction::Iberia], 2);
    EXPECT_EQ(settings.marathonStats[Faction::Rome][MarathonStat::SavedLevel], 9);
    EXPECT_EQ(settings._hasFactionData, (PerPlayableFaction<bool>{false, false, true, false, false}));

    // Two more wins lead to level 3, the first to beat the record of 2.
    run.win(0);
    run.win(0);
    EXPECT_EQ(save.marathonRecords[Faction::Iberia], 3);
}

}  // namespace
}  // namespace velmora
