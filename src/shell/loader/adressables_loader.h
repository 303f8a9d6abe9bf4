#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/audio/audio_manager.h"

namespace velmora {

/// How the help screen is made, which this room cannot know.
struct HelpScreenTemplate {
    /// Builds the screen under `parent`, open at a main page.
    std::function<void(Object& parent, int openScreen)> instantiate;
    /// Large pictures to fetch first.
    std::vector<std::string> pictures;
};

/// Starts the loads of maps, songs and the help screen, and files what arrives in AdressablesManager.
class AdressablesLoader : public MusicLibrary {
public:
    Ref<AudioManager> audioManager;
    HelpScreenTemplate assetUI_HelpScreen;

    /// Fetches the pieces that "campaign_map/manifest.json" lists under "*" and under the campaign's key.
    void LoadCampaignMapAdressables();
    /// Lays the fetched pieces out in the scene, once.
    void InstantiateCampaignMaps();
    /// `index` counts the maps from 0.
    void LoadBattleMapAdressables(int index);

    void LoadCampaignSong(int index) override { loadSong("campaign", index, kCampaignSongs); }
    void LoadDeploySong(int index) override { loadSong("deploy", index, kDeploySongs); }
    void LoadBattleSong(int index) override { loadSong("battle", index, kBattleSongs); }
    void LoadAmbienceSounds(int index) override;

    /// Opens the help screen at main page `i`, as a child of `go`, in a later frame.
    void LoadEncyclopedia(Object& go, int i);

    void UnloadEverythingCampaign();
    void UnloadEverythingBattle();

private:
    void loadSong(const char* kind, int index, int count);

    /// Counts the songs asked for, so that one that has been overtaken is not played.
    int songRequests_ = 0;
    bool isOpeningHelp_ = false;
};

}  // namespace velmora
