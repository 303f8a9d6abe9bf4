#pragma once

#include "battle/scene/battle_duty.h"
#include "shell/saves/persistence_interfaces.h"
#include "widgets/settings_panel.h"

namespace velmora {

/// The buttons in the top corner and what they open: the options screen, which pauses the game, the settings, the help,
/// and the switch that lets the player see under the trees.
class BattleOptions : public BattleDuty, public ILanguagePersistance {
public:
    BattleOptions(BattleAndDeploy& battle, Node& canvas);
    ~BattleOptions() override;

    Ref<Node> UI_Options;

    void ClickOn_Options();
    void ClickOn_O_Resume();
    void ClickOn_O_Exit();
    void ClickOn_Settings();
    void ClickOn_Help(int i);
    void ClickOn_ShowHideTrees();

    void LoadLanguage(const GameLanguage& language) override;
    void SaveLanguage(GameLanguage& language) override;

private:
    void onCreate() override;
    void onUpdate() override;
    void applySettings();

    Ref<Node> canvas_;
    Ref<Node> UI_OptionsScreen;
    Ref<SettingsPanel> settings_;
    /// The tree, and the stroke through it.
    std::array<Ref<Image>, 2> image_treeIcon;
    bool isHideTrees = false;
};

}  // namespace velmora
