/*
 * Hires levies and mercenaries through the recruitment screens and checks limits, prices, origins
 * and the layout of the offers. A tap on a card only picks it; the hire button then pays and moves
 * the pick into the roster. The tests therefore compare the roster, the treasury and the number of
 * offers before and after hiring, and make sure that a pick not paid for returns to the offers.
 */
#include "campaign/screens/recruitment_screen.h"

#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/unit_ui_campaign.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

class RecruitmentTest : public CampaignTest {
protected:
    static constexpr const char* kLevy = "ClickOnUnitUI_Camp:4";
    static constexpr const char* kMercenary = "ClickOnUnitUI_Camp:2";

    // Puts five offers of three kinds on sale where the army stands, then opens their screen. The
    // numbers are set before the taps, so that the screen opens with them.
    void openMercenaries() {
        here().availableMerc_LI = 2;
        here().availableMerc_LC = 1;
        here().availableMerc_S = 2;
        game.tap("ClickOn_Recruitment");
        game.tap("ClickOn_MercRecruitment");
    }
};

TEST_F(RecruitmentTest, LeviesStopAtTheCapacityAndAtAnEmptyPurse) {
    startNew();
    auto& skills = record<ArmySkills>().armySkillsModifiers;
    // The army starts with eight battalions, so a capacity of 10 leaves room for two and the third
    // tap on a levy must be refused.
    skills[ArmySkill::ArmyCapacity] = 10;
    skills[ArmySkill::TroopsTraining] = 1;
    // The price is rounded for one battalion and then doubled. One unit of equipment less than
    // this must stop the whole hire, and the exact sum must be enough.
    const int bill = 2 * roundHalfEven(templateOf(UnitType::LI).equipment_hireLocal);
    treasury().equipment = bill - 1;
    game.tap("ClickOn_Recruitment");
    game.tap("ClickOn_LocalRecruitment");
    for (int taps = 0; taps < 3; ++taps) game.tap(kLevy);
    EXPECT_EQ(game.textOf("RL_CapacityNumber"), "10 / 10");

    game.tap("ClickOn_HireLocal");
    EXPECT_TRUE(game.find("UI_NotEnoughEquipment"));
    EXPECT_EQ(ui().roster->units().size(), 8u);
    // The warning goes away by itself; nothing is tapped to close it.
    game.wait(1.6f);
    EXPECT_FALSE(game.find("UI_NotEnoughEquipment"));

    treasury().equipment = bill;
    game.tap("ClickOn_HireLocal");
    // The army is full now, so this pick is refused and the total stays at 0.
    game.tap(kLevy);
    EXPECT_EQ(game.textOf("RL_totalPrice"), "0");
    EXPECT_EQ(treasury().equipment, 0);
    const Army& army = ui().roster->units();
    EXPECT_EQ(std::count_if(army.begin(), army.end(), [](const UnitPtr& unit) { return unit->exp == 2000; }), 2);
    EXPECT_EQ(record<CampaignStatistics>().localRecruited, 2);
}

TEST_F(RecruitmentTest, MercenariesAreOfTheLocalPeopleAndNoLevyIsRaisedAbroad) {
    const std::pair<int, Faction> peoples[]{{3, Faction::Iberia},  {11, Faction::Massalia}, {16, Faction::Massalia},
                                            {20, Faction::Gallia}, {28, Faction::Gallia},   {40, Faction::Rome}};
    for (const auto& people : peoples) {
        start(before(people.first));
        // A copy, because the roster will hold the new battalion by the time the two are compared.
        const Army veterans = ui().roster->units();
        const int gold = treasury().gold;
        openMercenaries();
        game.tap(kMercenary);
        game.tap("ClickOn_HireMercs");
        Army hired = ui().roster->units();
        // Takes out the battalions known from before, which leaves the hired one wherever the
        // roster has placed it.
        for (const UnitPtr& veteran : veterans) std::erase(hired, veteran);
        ASSERT_EQ(hired.size(), 1u);
        EXPECT_EQ(hired[0]->unitFaction, people.second) << people.first;
        EXPECT_EQ(gold - treasury().gold, roundHalfEven(templateOf(UnitType::LI).gold_hireMerc));
        game.tap("ClickOn_ReturnFromMercRecruit");
        EXPECT_FALSE(game.find("ClickOn_LocalRecruitment"));
    }
}

TEST_F(RecruitmentTest, APickLeavesTheOtherOffersAndTheWayOutWhereTheyWere) {
    startNew();
    openMercenaries();
    Node& offers = *ui().recruitment->Grid_AvailableMercs;
    // Reads the screen positions of the cards still on offer, in order, so that two calls show
    // whether a card has moved.
    const auto places = [&] {
        std::vector<Rect> rects;
        for (const UnitUI_Campaign* card : UnitUI_Campaign::cardsOf(offers))
            rects.push_back(static_cast<const Node&>(card->object()).screenRect());
        return rects;
    };
    const std::vector<Rect> before = places();
    const Rect wayOut = game.find("ClickOn_ReturnFromRecruitment")->screenRect();
    ASSERT_EQ(before.size(), 5u);

    // Taken before the pick, so that the same card can be followed to its new place and tapped
    // there to give it back.
    Node& first = static_cast<Node&>(UnitUI_Campaign::cardsOf(offers).front()->object());
    game.tap(kMercenary);
    game.frame();
    // With the first of five gone, the other four must keep places 2 to 5 and not close the gap.
    EXPECT_EQ(places(), std::vector<Rect>(before.begin() + 1, before.end())) << "the next tap finds the next offer";
    EXPECT_EQ(game.find("ClickOn_ReturnFromRecruitment")->screenRect(), wayOut);

    game.tapScreen(first.screenRect().centre());
    game.frame();
    EXPECT_EQ(places(), before) << "given back, it goes home";
}

TEST_F(RecruitmentTest, OffersNotHiredOutliveAnotherScreenASaveAndABattle) {
    start(holding(4));
    openMercenaries();
    game.tap(kMercenary);
    game.tap("ClickOn_HireMercs");
    // This second battalion is picked but never paid for. Leaving for the Senate must drop the
    // pick, so the price is 0 again and the capacity counts the eight battalions and the one
    // hired: 9 of 15.
    game.tap(kMercenary);
    game.tap("ClickOn_Senate");
    game.tap("ClickOn_Recruitment");
    game.tap("ClickOn_MercRecruitment");
    EXPECT_EQ(game.textOf("RM_totalPrice"), "0");
    EXPECT_EQ(game.textOf("RM_CapacityNumber"), "9 / 15");
    game.tap("ClickOn_ReturnFromRecruitment");

    const GameData saved = save();
    // Of the offers 2, 1 and 2, only the one hired is missing.
    const std::array left{1, 1, 2};
    EXPECT_EQ((std::array{saved.availableMerc_LI, saved.availableMerc_LC, saved.availableMerc_S}), left);
    ui().battleBridge->StartBattleTransition();
    EXPECT_EQ((std::array{campaign().availableMerc_LI, campaign().availableMerc_LC, campaign().availableMerc_S}), left);
}

}  // namespace
}  // namespace velmora
