/*
 * Maps a tutorial step to what is shown for it. lessonAt finds the lesson a step falls in, which
 * ties the step to its messages, while pageAt gives the box height, the icon and the controls to
 * mark. The two tables share nothing but the step numbers, so moving a step means changing both of
 * them and the TutorialStep values. Both lookups accept any integer and have an answer for steps
 * without an entry.
 */
#include "texts/tutorial/tutorial_steps.h"

#include <map>

#include "battle/scene/battle_look.h"
#include "campaign/screens/campaign_look.h"
#include "texts/tutorial/unit_to_tap.h"

namespace velmora {
namespace {

// The ranges are half-open and must not overlap. Their lengths are 2, 10, 8 and 20 steps, and each
// firstMessage is the sum of the lengths before it: 0, 2, 12, 20. Together they make the 40
// messages of kTutorialMessageCount, so a step added to one lesson shifts the firstMessage of
// those after it.
constexpr TutorialLesson kLessons[] = {
    {TutorialStep::Opening, TutorialStep::IntoBattle, 0},
    {TutorialStep::Deployment, TutorialStep::AwaitingTheFight, 2},
    {TutorialStep::Fighting, TutorialStep::AwaitingVictory, 12},
    {TutorialStep::Campaign, TutorialStep::LessonsOver, 20},
};

// White takes the place of the kText colour that an Icon has by default. The Icon keeps only the
// pointer, so the address must live as long as the pages do.
Icon picture(const char* address) {
    return {address, kWhite};
}

Icon picture(const OrderLook& order) {
    return picture(order.picture);
}

// Steps 14, 23 and 44 end their lessons: they have no message and a height of 0, yet they still
// name controls to mark. Step 3 has no entry at all.
std::map<int, TutorialPage> makePages() {
    using namespace campaign_icon;
    constexpr auto kNone = std::nullopt;
    // TutorialPage stores views, not strings, so every name here has to be a literal or another
    // constant of static storage. Order matters in the lists below: in step 7 the mode's own
    // button comes first, then the button kCombat, then kAll, so the marker falls back along the
    // way to the control.
    constexpr std::string_view kAll = "ClickOn_SelectAll", kCombat = "ClickOn_CM:0", kMovement = "ClickOn_MM:0";
    constexpr std::string_view kGeneral = "ClickOn_ControlHQ", kCloseUnit = "CloseUnitInfo";
    constexpr std::string_view kRegionsButton = "ClickOn_RegionsList";
    const std::vector<std::string_view> start{"ClickOn_StartBattle", "ClickOn_Deselect"};
    const std::vector<std::string_view> march{"ClickOn_NextSettlementMove", "ClickOn_NextSettlementShowMenu"};
    return {
        {1, {550, kNone, {}}},
        {2, {600, kNone, {}}},

        {4, {550, picture("command/formation_0"), {"ClickOn_ArmyFormations"}}},
        {5, {650, kNone, {"UI_Phases", kAll}}},
        {6, {700, kNone, {"UI_Phases", kAll}}},
        {7, {550, picture(sprite_CM[CombatMode::Balanced]), {"ClickOn_SelectCM:0", kCombat, kAll}}},
        {8, {650, picture(sprite_CM[CombatMode::Aggressive]), {"ClickOn_SelectCM:1", kCombat, kAll}}},
        {9, {650, picture(sprite_CM[CombatMode::Defensive]), {"ClickOn_SelectCM:2", kCombat, kAll}}},
        {10, {650, picture(sprite_MM[MoveMode::Walk]), {"ClickOn_SelectMM:0", kMovement, kAll}}},
        {11, {650, picture(sprite_MM[MoveMode::Run]), {"ClickOn_SelectMM:1", kMovement, kAll}}},
        {12, {500, picture(sprite_MM[MoveMode::Hold]), {"ClickOn_SelectMM:2", kMovement, kAll}}},
        {13, {500, kNone, start}},
        {14, {0, kNone, start}},

        {15, {600, picture("command/pause"), {"ClickOn_SpeedDropMenu"}}},
        {16, {550, kNone, {"battleBalanceSlider", kCloseUnit}}},
        {17, {820, picture("command/horn"), {"ClickOn_B_SelectOrders", kCloseUnit}}},
        {18, {750, picture("command/messenger"), {"text_availableMessengers", UnitToTap::kName, kCloseUnit, kGeneral}}},
        {19, {800, kNone, {"unitFigures", UnitToTap::kName, kGeneral}}},
        {20, {650, picture("command/general"), {kGeneral, kCloseUnit}}},
        {21, {900, picture("command/general"), {"ClickOn_CompanionSlot:0", kGeneral, kCloseUnit}}},
        {22, {600, Icon::Help, {"ClickOn_Help:0"}}},
        {23, {0, kNone, {"ClickOn_ChangeGameSpeedNormal", "ClickOn_SpeedDropMenu"}}},

        {24, {550, kNone, {}}},
        {25, {500, kNone, {"treasury"}}},
        {26, {750, Icon::Time, {"date"}}},
        {27, {600, Icon::Gold, {"showGold"}}},
        {28, {600, Icon::Supplies, {"showSupplies"}}},
        {29, {800, Icon::Equipment, {"showEquipment"}}},
        {30, {700, kNone, {"UI_DownButtons"}}},
        {31, {550, kArmy, {"ClickOn_ArmyStats"}}},
        {32, {600, kRecruitment, {"ClickOn_Recruitment"}}},
        {33, {600, kSkills, {"ClickOn_ArmySkills"}}},
        {34, {600, kRegions, {kRegionsButton}}},
        {35, {700, kRegions, {"UI_LO_RL_complianceX", kRegionsButton}}},
        {36, {750, kRegions, {"ClickOn_GeneralsListScreen", kRegionsButton}}},
        {37, {600, kRegions, {"UI_LO_RL_banditsX", kRegionsButton}}},
        {38, {500, kLogistics, {"ClickOn_Logistics"}}},
        {39, {750, kSenate, {"ClickOn_Senate"}}},
        {40, {500, kMap, {"ClickOn_WarFog"}}},
        {41, {650, kSettlement, {"ClickOn_Region"}}},
        {42, {450, kMarch, march}},
        {43, {500, Icon::Help, {"ClickOn_Help:0"}}},
        {44, {0, kNone, march}},
    };
}

}  // namespace

const TutorialLesson* lessonAt(int step) {
    // With the end excluded, step 13 gives the Deployment lesson but step 14 gives null, as do 3
    // and 101.
    for (const TutorialLesson& lesson : kLessons)
        if (step >= lesson.firstStep && step < lesson.endStep) return &lesson;
    return nullptr;
}

const TutorialPage& pageAt(int step) {
    // Built once, at the first call, and kept until the program ends, so the returned references
    // stay valid.
    static const std::map<int, TutorialPage> pages = makePages();
    static const TutorialPage empty;
    // A find leaves the map as it is, and an unknown step gets the shared empty page.
    const auto found = pages.find(step);
    return found == pages.end() ? empty : found->second;
}

}  // namespace velmora
