/*
 * Raises random events and checks both what each answer does to the campaign and which events a
 * situation may bring. The first test takes a snapshot with figures(), adds the changes expected
 * from a table row, plays the event through its button, answer and conclusion, and compares a
 * second snapshot. The second calls the event check over and over and watches the chance and the
 * event recorded in the campaign.
 */
#include "campaign/screens/random_events.h"

#include <map>
#include <set>

#include "support/campaign_fixture.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

using enum RandomEvent;
using Figures = std::map<std::string, int>;

class RandomEventsTest : public CampaignTest {
protected:
    // Gathers into one map all that an event can change, so that a single comparison also catches
    // a side effect on a figure the event should leave alone. Soldiers and levels are summed over
    // the whole roster, starting from the zero that the map gives a new key.
    static Figures figures() {
        Figures all{{"gold", treasury().gold},
                    {"supplies", treasury().supplies},
                    {"equipment", treasury().equipment},
                    {"support", campaign().senateSupport},
                    {"points", record<ArmySkills>().aSkills_points},
                    {"elated", campaign().isArmyElated},
                    {"compliance", regions().compliance[Region::Iberia]},
                    {"ahead", regions().compliance[Region::Gaul]},
                    {"bandits", regions().bandits[Region::Iberia]}};
        for (const UnitPtr& unit : ui().roster->units()) {
            all["soldiers"] += roundHalfEven(unit->soldiers);
            all["levels"] += unit->lvl;
        }
        return all;
    }
};

TEST_F(RandomEventsTest, EveryAnswerHasItsEffectAndItsConclusion) {
    // Stands for an event with no choices, which is answered by the accept button instead of a
    // numbered decision.
    constexpr int kAccept = -1;
    const struct {
        RandomEvent event;
        int decision;
        int conclusion;
        // Holds only the figures that move; those not named must come out unchanged.
        Figures change;
    } answers[]{
        {LocalAdmiration, kAccept, 0, {{"compliance", 10}}},
        {NobleCaptives, 0, 11, {{"compliance", 20}}},
        {NobleCaptives, 1, 12, {{"gold", 100}}},
        {NobleCaptives, 2, 13, {{"support", 10}}},
        {Uprising, 0, 14, {{"compliance", 15}, {"soldiers", -200}}},
        {Uprising, 1, 15, {{"compliance", -20}}},
        {VolunteerMilitia, 0, 16, {{"soldiers", 1000}}},
        {VolunteerMilitia, 1, 17, {{"bandits", -12}}},
        {LostCarts, kAccept, 1, {{"supplies", -200}}},
        {CaptivatingDisplay, kAccept, 2, {{"compliance", 10}}},
        {EnlighteningStumble, kAccept, 3, {{"points", 1}}},
        {Assassination, kAccept, 4, {{"soldiers", -5}}},
        {MysteriousEncounter, kAccept, 5, {}},
        {BeggingForMercy, 0, 18, {{"supplies", 100}, {"compliance", 5}}},
        {BeggingForMercy, 1, 19, {{"supplies", 100}, {"gold", 80}}},
        {PlunderersDelight, kAccept, 6, {{"elated", 1}}},
        {CombatLessons, kAccept, 7, {{"levels", 2}}},
        {GoldConvoy, kAccept, 8, {{"gold", 50}}},
        {NobleSupport, kAccept, 9, {{"ahead", 10}}},
        {EquipmentConvoy, kAccept, 10, {{"equipment", 50}}},
    };
    start(holding(11));
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.conclusion);
        // Each row starts from values with room to move both ways: compliance of 50 can take +20
        // or -20, and 12 bandits can drop by 12 to exactly 0. Without the reset, the effects of
        // earlier rows would pile up.
        regions().compliance.fill(50);
        regions().bandits.fill(12);
        for (const UnitPtr& unit : ui().roster->units()) unit->soldiers = 1000;
        Figures expected = figures();
        for (const auto& change : answer.change) expected[change.first] += change.second;

        ui().randomEvents->raise(answer.event);
        game.tap("ClickOn_LeftScreenButton:3");
        auditEveryLanguage();
        game.tap(answer.decision == kAccept ? "ClickOn_REM_Accept"
                                            : "ClickOn_REM_Decision:" + std::to_string(answer.decision));
        EXPECT_EQ(game.textOf("text_REM_content"), TextManager::text_REM_conclusion[answer.conclusion].str());
        auditEveryLanguage();
        // The same button closes the conclusion, even where it also gave the first answer.
        game.tap("ClickOn_REM_Accept");
        EXPECT_EQ(figures(), expected);
        EXPECT_FALSE(game.find("ClickOn_LeftScreenButton:3"));
    }
}

TEST_F(RandomEventsTest, TheChanceGrowsWithEachMissAndASituationRaisesOnlyItsOwnEvents) {
    startNew();
    // Event 2 belongs to two situations; the others have one each.
    const EnumArray<EventSituation, std::set<int>> own{{{0, 1, 2}, {2, 3}, {4, 5, 6, 7, 8}, {9, 10, 11}, {12, 13, 14}}};
    float& chance = campaign().randomEventChance;
    for (EventSituation situation : own.codes()) {
        std::set<int> raised;
        for (int roll = 0; roll < 600; ++roll) {
            const float previous = chance;
            ui().randomEvents->CheckIfRandomEvent(situation);
            // A hit puts the chance back to 1 while a miss adds 2, so after a hit the misses give
            // 3, 5, 7 and the value 1 tells the two apart.
            if (chance == 1)
                raised.insert(campaign().currenREM);
            else
                ASSERT_EQ(chance, previous + 2);
        }
        // Equality works both ways: it fails on an event from another situation and on one of its
        // own that never came up in 600 rolls.
        EXPECT_EQ(raised, own[situation]);
    }
}

}  // namespace
}  // namespace velmora
