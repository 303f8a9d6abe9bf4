/*
 * Runs the tutorial as a sequence of numbered steps, with the current one held in the campaign
 * save and shared by both scenes. onStart works out from that number where to go on and schedules
 * ShowTutorialMessage, which carries out whatever the step asks for: start the battle, shrink to a
 * button or show a page. The button handlers change the step and then call it again. onLateUpdate
 * does not advance anything; each frame it decides from the step and the visible parts whether the
 * layer shows, what the marker points at and where the box stands.
 */
#include "texts/tutorial/tutorial.h"

#include <fmt/format.h>

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/deploy_screen.h"
#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "platform/device.h"
#include "shell/loader/device_setup.h"
#include "texts/tutorial/marker_behaviour.h"
#include "texts/tutorial/tutorial_messages.h"
#include "texts/tutorial/tutorial_steps.h"
#include "texts/tutorial/unit_to_tap.h"

namespace velmora {
namespace {

constexpr float kOpeningDelay = 5;
constexpr float kDeploymentDelay = 2;
constexpr float kCampaignDelay = 3;

constexpr float kIconSize = 120;
/// The room that the box leaves for the buttons in the screen's top corners.
constexpr float kCornerRowHeight = 150;

constexpr Localized kNext{"Next", "Siguiente", "Suivant", "Próximo", "Avanti"};
constexpr Localized kUnderstood{"Understood", "Entendido", "Compris", "Entendido", "Ho capito"};

// Added only by the campaign overload of addTutorial; the battle overload creates the Tutorial
// alone.
struct ResolutionManagerTutorial : ScreenFitter {
    ResolutionManagerTutorial(Canvas& canvas, Camera& camera)
        : ScreenFitter(canvas, camera, {3.5f, 0.8f}, {3.5f, 0.5f}) {}
};

// Returns a reference into the save record and not a copy, so an increment or assignment through
// it changes the stored progress at once. The next scene reads the same number, which is how the
// lessons continue there.
int& currentStep() {
    return record<LocalCampaignSave>().tutorialStep;
}

/// A lesson is over, and the box waits, minimised, for the player to act.
bool isWaiting(int step) {
    // ClickOn_MaximizeTutorial goes back one step from any of these, so the step before each must
    // be a page that can be shown again. onLateUpdate also calls pageAt for them to learn which
    // controls to mark.
    return step == TutorialStep::AwaitingTheFight || step == TutorialStep::AwaitingVictory ||
           step == TutorialStep::LessonsOver;
}

}  // namespace

// The fitter is given the campaign's own canvas and camera, not those of the tutorial, whose
// canvas does not exist until Tutorial::onCreate has run.
void addTutorial(CampaignUI& campaign) {
    Object& object = createObject("Tutorial");
    object.add<ResolutionManagerTutorial>(*campaign.canvas, *campaign.mainCamera->cam);
    object.add<Tutorial>(campaign);
}

void addTutorial(BattleAndDeploy& battle) {
    createObject("Tutorial").add<Tutorial>(battle);
}

// Leaves battleScript null. Other methods test these two references to learn which scene they are
// in, so a constructor must never set both.
Tutorial::Tutorial(CampaignUI& campaign)
    : campaignUIscript(campaign), audioManager(campaign.audioManager), sceneCanvas_(campaign.canvas) {}

Tutorial::Tutorial(BattleAndDeploy& battle)
    : battleScript(battle), audioManager(battle.audioManager), sceneCanvas_(battle.canvas()) {
    // The handler captures this object, so it may be called only while the Tutorial exists. It is
    // how the battle tells the tutorial that deployment is over.
    battle.onStartPressed = [this] { ClickOn_TutorialStepControl(); };
}

// Builds everything once. The message box and the round button go inside the safe area, while the
// marker and the unit hint share a second stack beside it, so that they can be placed over
// controls anywhere on the screen.
void Tutorial::onCreate() {
    Box& markings = stack();
    marker_ = markings.add<MarkerBehaviour>();
    unitToTap_ = markings.add<UnitToTap>();
    button_MinimizedTutorial =
        roundButton({"icons/open-book", theme::kGold}, ON(ClickOn_MaximizeTutorial)).at(anchor::kTop).hidden();
    // The button has to be assigned before this line, as it is dereferenced here. Putting all
    // parts in one layer lets onLateUpdate hide the whole tutorial with one switch and leave the
    // flags of the box and the button as they are.
    layer_ = stack(safeArea(buildMessage(), *button_MinimizedTutorial), markings);
    canvas_ = createCanvas("Canvas_Tutorial").with(*layer_);
}

// BIND stores a widget in the member while the layout is being put together. The rows below
// dereference targetIconObject and previous_, so these two must be built first.
Box& Tutorial::buildMessage() {
    constexpr float kButton = theme::kSmallestControl;
    // The picture of the control to use, on a face like that control's own.
    BIND(targetIconObject, stack(BIND(targetIconImage, image()).size(kIconSize)))
        .background(Sprite("widgets/button"))
        .padding(14);
    previous_ = button(Icon::Back, ON(ClickOn_PreviousMessage)).size(theme::kControlSize, kButton);
    Button& next = primaryButton(ON(ClickOn_NextMessage)).with(BIND(nextCaption_, buttonLabel()));
    Box& controls = row(button(Icon::Minus, ON(ClickOn_MinimizeTutorial)).size(kButton),
                        BIND(pageNumber_, ink()).centered().grow(), *previous_, next.size(300, kButton));
    // Only the words scroll. The picture stands outside the scrolling part, so it stays in view
    // when a page has more text than the height set by showPage allows.
    Box& words = row(*targetIconObject, scroll(BIND(message_text, ink())).grow()).gap(26);
    // Starts hidden. The first ShowText reveals it, which leaves the scene clear during the delay
    // that onStart sets.
    return BIND(message, parchment(words, controls)).padding(40, 32).gap(18).at(anchor::kTopBar).hidden();
}

// Picks the entry point from the saved step. If no case fits, nothing is scheduled, and the box
// and its button both stay hidden unless the start of a battle calls ClickOn_TutorialStepControl.
void Tutorial::onStart() {
    auto& game = record<LocalCampaignSave>();
    int& step = currentStep();
    // The difficulty is set at once, before AssignDifficultyMod is called, and not after the
    // delay. The step remains NotBegun until the delayed call reaches beginCampaign.
    if (step == TutorialStep::NotBegun && campaignUIscript) {
        game.difficulty = Difficulty::Easy;
        game.AssignDifficultyMod();
        // The step is read again when the delayed call runs, so the call acts on whatever step is
        // current by then.
        callAfter(kOpeningDelay, &Tutorial::ShowTutorialMessage);
    } else if (step == TutorialStep::IntoBattle) {
        // The campaign scene left IntoBattle in the save just before it started the transition.
        // Finding it here means that the battle scene is up, so the lessons move on to deployment.
        step = TutorialStep::Deployment;
        callAfter(kDeploymentDelay, &Tutorial::ShowTutorialMessage);
    } else if (step != TutorialStep::Finished && record<AssignSceneToLoad>().isReturnFromBattle) {
        // Whatever step the battle was left at, the campaign lesson begins at its first page. Only
        // a finished tutorial is not taken up again.
        step = TutorialStep::Campaign;
        callAfter(kCampaignDelay, &Tutorial::ShowTutorialMessage);
    }
}

// The box keeps out of the way of the scene's own screens, and the marker follows its control.
void Tutorial::onLateUpdate() {
    // Copied every frame, so that a change in how the scene's canvas scales is followed at once
    // and both canvases keep the same scaling rule.
    canvas_->matchWidthOrHeight = sceneCanvas_->matchWidthOrHeight;
    const int step = currentStep();
    const bool speaking = message->activeSelf(), minimised = button_MinimizedTutorial->activeSelf();
    // Only the layer is switched here. The flags of the box and the button keep their state, so
    // when a dialog closes the tutorial comes back as it was, open or minimised.
    layer_->setActive((speaking || minimised) && step != TutorialStep::Finished && !isSceneCovered());
    // The deployment sheet has to get its room back here too, since the rest of the method is
    // skipped while the layer is hidden.
    if (!layer_->activeSelf()) return keepSheetClear(false);

    // Only a battle has units to tap, and the hint goes with a page that is being read, so it is
    // not updated while the box is minimised.
    if (battleScript && speaking) unitToTap_->follow(*sceneCanvas_, *message);
    // While minimised, the marker still shows the player what to do next. For AwaitingVictory it
    // does so only as long as time stands still, and it disappears once the battle runs.
    const bool prompting = isWaiting(step) && (step != TutorialStep::AwaitingVictory || timeScale() == 0);
    // Looked up anew each frame, because controls come and go and screens cover them. Null is a
    // normal result: follow then hides the marker.
    marker_->target = speaking || prompting ? firstReachable(pageAt(step).controls) : nullptr;
    marker_->follow(*canvas_);

    // In deployment it is the plans, just under the box, that must stay in sight.
    constexpr std::string_view kCornerButton[] = {"ClickOn_Options"};
    // The comparison relies on the steps being numbered in lesson order, with those of deployment
    // below Fighting. The room is left only while the options button is really shown. If the arrow
    // needs room as well, the margin becomes 150 + 88 = 238.
    float top = step >= TutorialStep::Fighting && firstShown(kCornerButton) ? kCornerRowHeight : 0;
    // The arrow under a control above the box must not hide the words.
    if (speaking && marker_->target && marker_->target->screenRect().centre().y > message->screenRect().max.y)
        top += MarkerBehaviour::kPointerSize;
    // Written only on a change, to spare a new layout in each frame. Moving the box down for the
    // arrow does not undo its own reason: the target's centre is then still above the box's upper
    // edge, so the box does not jump between two places.
    if (message->layout().margin.top != top) message->margin(0, top, 0, 0);
    keepSheetClear(speaking);
}

// In deployment the unit's sheet rises towards the enemy; below the box, the plans that it explains stay in sight.
void Tutorial::keepSheetClear(bool speaking) const {
    // Does nothing in the campaign, or when the battle has no deployment screen.
    if (!battleScript || !battleScript->deployScreen) return;
    constexpr float kClearance = 16;
    // Points per canvas unit, by the same conversion as in MarkerBehaviour::follow.
    const float pointsPerUnit = canvas_->scale() * screenSize().x / screenPixels().x;
    // The distance from the top of the screen to the lower edge of the box, in units, counted from
    // below the notch and with a gap of 16. On a screen 1000 points high, with that edge at y 700
    // and 0.5 points per unit, it is 300 / 0.5 = 600 units, less the notch, plus 16.
    const float below = (screenSize().y - message->screenRect().min.y) / pointsPerUnit - theme::kNotch + kClearance;
    // Zero gives the room back as soon as the box is minimised or hidden. Rounding to whole units
    // keeps small shifts of the box from reaching the sheet.
    battleScript->deployScreen->keepClearAtTop(speaking ? std::round(below) : 0);
}

/// Whether a dialog, or a screen of the full height, lies where the box would stand.
bool Tutorial::isSceneCovered() const {
    // The layout is brought up to date first, or the test could meet nodes where they stood
    // before. Only the scene's canvas is asked, so the tutorial's own box can never count as the
    // thing that covers it.
    sceneCanvas_->layOut();
    // A single point in pixels, in the middle of the screen's width and half a control below the
    // notch. The scale turns units into pixels: 60 units at scale 2 are 120 pixels.
    const Vec2 pixel{screenPixels().x / 2, (theme::kNotch + theme::kControlSize / 2) * sceneCanvas_->scale()};
    return sceneCanvas_->nodeAt(pixel, sceneCanvas_->screenPlacement()) != nullptr;
}

// The one place where a step takes effect; the handlers and the delayed calls all end here. A step
// that is neither IntoBattle nor waiting and that belongs to no lesson changes nothing.
void Tutorial::ShowTutorialMessage() {
    if (currentStep() == TutorialStep::NotBegun) beginCampaign();
    // Read only after beginCampaign, which moves the step on to Opening. An earlier copy would
    // still say NotBegun.
    const int step = currentStep();
    // The step is left at IntoBattle on purpose, for onStart in the battle scene looks for exactly
    // this value. Only the campaign's Tutorial can carry it out, as it needs campaignUIscript.
    if (step == TutorialStep::IntoBattle) {
        message->setActive(false);
        button_MinimizedTutorial->setActive(false);
        auto& game = record<LocalCampaignSave>();
        // The kind of battle and the attacking side are written to the save before the transition
        // starts, with the player as the attacker.
        game.battleType = BattleType::Normal;
        game.isEnemyAttacking = false;
        campaignUIscript->battleBridge->StartBattleTransition();
    } else if (isWaiting(step)) {
        // Uses the handler of the minus button, so the click sound is heard here too.
        ClickOn_MinimizeTutorial();
    } else if (lessonAt(step)) {
        // The fight may begin while the box is minimised, so it is opened again and the round
        // button hidden. Fighting is not a waiting step, so ClickOn_MaximizeTutorial does not call
        // back into this method. This branch also runs when the player returns to the page with
        // ClickOn_PreviousMessage.
        if (step == TutorialStep::Fighting) {
            ClickOn_MaximizeTutorial();
            battleScript->ClickOn_ChangeGameSpeedPause();
        }
        showPage();
    }
}

// Gives the army its starting stores and date. The year counts backwards from the common era, as
// the first message says 220 BC.
void Tutorial::beginCampaign() {
    ArmyResources& treasury = *campaignUIscript->armyResourcesScript;
    treasury.gold = 2100;
    treasury.supplies = 9600;
    treasury.equipment = 780;
    treasury.day = 1;
    treasury.month = 7;
    treasury.year = 220;
    // The fields above are written directly, so both displays are asked to show the new values.
    treasury.ShowResourcesMain();
    treasury.ShowTime();
    // Leaving NotBegun keeps the starting stores from being handed out again for this save.
    currentStep() = TutorialStep::Opening;
}

// Must be called only for a step that belongs to a lesson, since the result of lessonAt is
// dereferenced without a test; ShowTutorialMessage makes sure of that.
void Tutorial::showPage() {
    const int step = currentStep();
    const TutorialLesson& lesson = *lessonAt(step);
    const TutorialPage& page = pageAt(step);
    // Steps and messages are numbered separately, and the place within the lesson links them. If a
    // lesson has firstStep 10, endStep 15 and firstMessage 4, step 12 has index 2, shows message 6
    // and reads "3 / 5".
    const int pageIndex = step - lesson.firstStep;
    ShowText(lesson.firstMessage + pageIndex);
    ModifyRectHeight(page.height);

    // The whole frame is hidden when a page has no picture, and not just the image inside it,
    // which would leave an empty button face beside the words.
    targetIconObject->setActive(page.icon.has_value());
    if (page.icon) {
        targetIconImage->sprite = Sprite(page.icon->address);
        targetIconImage->color = page.icon->color;
    }
    pageNumber_->setText(fmt::format("{} / {}", pageIndex + 1, lesson.endStep - lesson.firstStep));
    // The first page of a lesson has no way back. This keeps ClickOn_PreviousMessage from stepping
    // into an earlier lesson or a waiting step.
    previous_->interactable = pageIndex > 0;
    // endStep lies one past the last page, so in a lesson from 10 to 15 the caption changes at
    // step 14. The next tap then leaves the lesson.
    nextCaption_->setText(step + 1 == lesson.endStep ? kUnderstood : kNext);
}

// The label is given a function and not a finished string, so the words are put together when the
// label asks for them. The index is captured by value because the parameter is gone by then.
void Tutorial::ShowText(int index) {
    message_text->setTextSource([index] { return tutorialMessage(index); });
    message->setActive(true);
}

// Sets only an upper limit. Text that needs more room scrolls inside the box.
void Tutorial::ModifyRectHeight(float newHeight) {
    message->maxHeight(newHeight);
}

// The step may pass from the last page into a waiting step, into IntoBattle or into another
// lesson. This handler need not know which, as ShowTutorialMessage sorts it out.
void Tutorial::ClickOn_NextMessage() {
    audioManager->PlayAudio("SelectSmallUI2");
    ++currentStep();
    ShowTutorialMessage();
}

// Has no lower bound of its own and relies on showPage disabling the button on the first page of a
// lesson.
void Tutorial::ClickOn_PreviousMessage() {
    audioManager->PlayAudio("SelectSmallUI");
    --currentStep();
    ShowTutorialMessage();
}

// Also called by ShowTutorialMessage on a waiting step. Box and button are switched together so
// that exactly one of them is active, and onLateUpdate reads these two flags.
void Tutorial::ClickOn_MinimizeTutorial() {
    audioManager->PlayAudio("SelectSmallUI");
    message->setActive(false);
    button_MinimizedTutorial->setActive(true);
}

// On a waiting step there is no page to reopen, so it goes back to the last page of the lesson
// before. Tapping on from there returns to the waiting step and minimises the box again. On any
// other step the page is still in place and only needs to be shown.
void Tutorial::ClickOn_MaximizeTutorial() {
    if (isWaiting(currentStep())) {
        --currentStep();
        ShowTutorialMessage();
    }
    audioManager->PlayAudio("SelectSmallUI2");
    button_MinimizedTutorial->setActive(false);
    message->setActive(true);
}

void Tutorial::ClickOn_TutorialStepControl() {
    // Battles after the end of the tutorial start through the same callback and must be left
    // alone.
    if (currentStep() == TutorialStep::Finished) return;
    // The player can start the fight before the deployment delay is over. The pending call would
    // then come later, find the step at Fighting and carry it out a second time, with another call
    // to ClickOn_ChangeGameSpeedPause.
    cancelCall(&Tutorial::ShowTutorialMessage);
    currentStep() = TutorialStep::Fighting;
    ShowTutorialMessage();
}

}  // namespace velmora
