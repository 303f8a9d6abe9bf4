#pragma once

#include "platform/behaviour.h"
#include "widgets/widgets.h"

namespace velmora {

class AudioManager;
class BattleAndDeploy;
class CampaignUI;
class MarkerBehaviour;
class UnitToTap;

/// The message box that leads a new player through a short campaign and its first battle. Its step is kept in
/// LocalCampaignSave, so that the tutorial of the one scene goes on where that of the other stopped.
class Tutorial : public Behaviour {
public:
    explicit Tutorial(CampaignUI& campaign);
    explicit Tutorial(BattleAndDeploy& battle);

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    Box& buildMessage();
    bool isSceneCovered() const;
    void keepSheetClear(bool speaking) const;

    /// Carries out the current step.
    void ShowTutorialMessage();
    void beginCampaign();
    void showPage();
    void ShowText(int index);
    void ModifyRectHeight(float newHeight);

    void ClickOn_NextMessage();
    void ClickOn_PreviousMessage();
    void ClickOn_MinimizeTutorial();
    void ClickOn_MaximizeTutorial();
    /// The fight has started: on to its lesson, however far that of deployment had come.
    void ClickOn_TutorialStepControl();

    /// One of the two is set.
    Ref<CampaignUI> campaignUIscript;
    Ref<BattleAndDeploy> battleScript;
    Ref<AudioManager> audioManager;
    Ref<Canvas> sceneCanvas_;

    Ref<Canvas> canvas_;
    Ref<Box> layer_;
    Ref<Box> message;
    Ref<Label> message_text;
    Ref<Box> targetIconObject;
    Ref<Image> targetIconImage;
    Ref<Button> previous_;
    Ref<Label> pageNumber_;
    Ref<Label> nextCaption_;
    Ref<Button> button_MinimizedTutorial;
    Ref<MarkerBehaviour> marker_;
    Ref<UnitToTap> unitToTap_;
};

/// Each puts the tutorial over a scene that has just been built.
void addTutorial(CampaignUI& campaign);
void addTutorial(BattleAndDeploy& battle);

}  // namespace velmora
