#pragma once

#include <string>
#include <vector>

#include "shell/menu/menu_stage.h"

namespace velmora {

/// One entry of the load screen: a button that says where its campaign stands.
class SaveSlot {
public:
    SaveSlot(Node& list, std::string profileId, const Icon& emblem, const Localized& name, Action load);

    const std::string& GetProfileId() const { return profileId; }
    /// Shows the slot if its profile could be read, or says that it could not.
    void SetData(const GameData* data, bool wasSetAside);

private:
    std::string profileId;
    /// What the slot shows of its save; hidden when there is none.
    Ref<Button> hasDataContent;
    /// Takes its place when the save could not be read.
    Ref<Box> unreadableContent_;
    Ref<Label> whereabouts_, date_, gold_, units_;
};

/// The load screen.
class SaveSlotsMenu {
public:
    SaveSlotsMenu(MenuStage& stage, const std::function<Action(std::string)>& load, Action back);

    /// Looks for the saves and opens the screen.
    void ActivateMenu();

private:
    MenuStage& stage_;
    Ref<Node> UI_SaveSlotsMenu;
    Ref<Node> noSaves_;
    std::vector<SaveSlot> saveSlots;
};

}  // namespace velmora
