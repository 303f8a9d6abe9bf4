#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace velmora {

/// One picture of the campaign map, and where it lies.
struct CampaignMapPiece {
    Sprite sprite;
    /// Ever less sharp copies of it, for far views.
    std::vector<Sprite> coarser;
    Vec2 centre;
    Vec2 size;
    int sortingOrder = 0;
};

/// The large assets that the loader has fetched for the next scene, and the handles that keep them in memory. Lives
/// for the whole run.
struct AdressablesManager {
    /// Chooses the pieces of the campaign map: "0" at the start, then the number of the last battle's settlement.
    std::string campaignMapPosition = "0";
    std::vector<CampaignMapPiece> campaignMapObjects;
    /// The battle scene takes these two and clears them. Most marathon levels have no ground picture.
    Sprite battleMapSprites;
    Sprite battleMapTreesSprites;
    /// Everything that the loader asked for has arrived, or has failed to.
    bool adressableIsLoaded = false;

    AssetHandle loadedBattleMapHandle;
    AssetHandle loadedBattleMapTreesHandle;
    AssetHandle handleCampaignMap;
    AssetHandle loadedSongHandle;
    AssetHandle loadedAudioAmbienceHandle;
    AssetHandle loadedUI_HelpScreenHandle;

    void UnloadEncyclopedia() { loadedUI_HelpScreenHandle.release(); }
};

}  // namespace velmora
