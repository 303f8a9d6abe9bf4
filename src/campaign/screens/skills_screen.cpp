/*
 * Connects the skill trees with a panel that describes one skill and lets the player learn it. A
 * click in a tree stores the skill in skillSelected and fills the panel; the learn button raises
 * that skill and then redraws both. The panel belongs to the map interface and not to this screen,
 * so leaving the screen has to hide it separately.
 */
#include "campaign/screens/skills_screen.h"

#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/notifications.h"

namespace velmora {

namespace {

using Texts = TextManager;

constexpr Localized kLearn{"Learn", "Aprender", "Apprendre", "Aprender", "Apprendi"};

}  // namespace

void SkillsScreen::onCreate() {
    Box& points = row(label(Texts::text_aSkills_AvailabePoints), icon(campaign_icon::kSkills, 56),
                      BIND(Text_SkillInfo_AvailablePointsX, figureLabel()).fontSize(theme::kHeadingSize));
    BIND(UI_ArmySkills, buildFrame(heading(Texts::text_aSkills_Title), ON(ClickOn_ExitArmySkills)))
        .with(points.justify(Align::Center),
              trees_.build([this](ArmySkill skill) { return ON(ClickOn_OpenSkillsInfoScreen, skill); }));
    BIND(UI_SkillInfo, ui.mapInterface->addMessage(buildInfo()));
}

Box& SkillsScreen::buildInfo() {
    Button& learn = primaryButton(kLearn, ON(ClickOn_AcceptArmySkill))
                        .with(stat(campaign_icon::kSkills, figureLabel("1")).margin(12, 0));
    // Of one height whatever it says, and with the button's room kept when nothing is left to learn, so that the
    // close button never moves under the finger.
    constexpr float kHeight = 1240;
    return panel(header(BIND(Text_SkillInfo_Title, heading()), ON(ClickOn_ExitSkillsInfoScreen)),
                 scroll(shownEmblem_.build(168), parchment(BIND(Text_SkillInfo_Description, ink())),
                        well(BIND(Text_SkillInfo_CurrentLevel, label()).centered()),
                        well(BIND(Text_SkillInfo_NextLevel, label()).tint(theme::kGood).centered()))
                     .grow(),
                 stack(BIND(Button_SkillInfo_Accept, learn)).minHeight(theme::kControlSize))
        .height(kHeight);
}

// Hides the lower part of the map interface, which dismiss brings back. The notification about
// skill points is removed as soon as the screen opens, whether or not a point is then spent.
void SkillsScreen::ClickOn_ArmySkills() {
    open();
    ui.mapInterface->UI_DownScreen->setActive(false);
    showTrees();
    ui.notifications->removeButton(NotificationKind::SkillPoints);
}

void SkillsScreen::showTrees() {
    Text_SkillInfo_AvailablePointsX->setText(std::to_string(record<ArmySkills>().aSkills_points));
    trees_.paint();
}

// Undoes what opening the screen and the panel did to the map interface. Without it the panel
// could stay up over the map, and the lower part would stay hidden.
void SkillsScreen::dismiss() {
    BarScreen::dismiss();
    UI_SkillInfo->setActive(false);
    ui.mapInterface->UI_DownScreen->setActive(true);
}

void SkillsScreen::ClickOn_ExitArmySkills() {
    dismiss();
    close();
}

// Serves both the click in a tree and the refresh after learning, so it must be able to run while
// the panel is already open.
void SkillsScreen::ClickOn_OpenSkillsInfoScreen(ArmySkill index) {
    play("SelectSmallUI2");
    skillSelected = index;
    UI_SkillInfo->setActive(true);

    const auto& skills = record<ArmySkills>();
    // A skill can rise if it is neither locked nor at its maximum. The learn button also needs a
    // point to spend, so with none left it is hidden even for an open skill.
    const bool canRise = skills.armySkillsLevels[index] != kSkillLocked && !skills.armySkillMaximumLevel[index];
    Button_SkillInfo_Accept->setActive(canRise && skills.aSkills_points > 0);

    // The pair holds the effect at the current level first and at the next level second.
    const auto effects = Texts::GetCurrentNextSkillsDisplay(toInt(interfaceLanguage()), toInt(index));
    shownEmblem_.show(index);
    Text_SkillInfo_Title->setText(Texts::text_aSkillsName[index]);
    Text_SkillInfo_Description->setText(Texts::aSkillsDescriptions[index]);
    Text_SkillInfo_CurrentLevel->setText(Texts::currentLevel.str() + "\n" + effects.first);
    Text_SkillInfo_NextLevel->setText(Texts::nextLevel.str() + "\n" + effects.second);
}

void SkillsScreen::ClickOn_ExitSkillsInfoScreen() {
    play("SelectSmallUI");
    UI_SkillInfo->setActive(false);
}

// Makes no check of its own and relies on the button being hidden when the skill cannot rise or no
// points are left. The level is added first, so that the panel, the points and the trees are all
// redrawn from the changed record.
void SkillsScreen::ClickOn_AcceptArmySkill() {
    play("SelectReturnUI");
    record<ArmySkills>().AddLevelToSkill(skillSelected);
    ClickOn_OpenSkillsInfoScreen(skillSelected);
    showTrees();
}

}  // namespace velmora
