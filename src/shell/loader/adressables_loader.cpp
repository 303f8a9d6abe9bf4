/*
 * Turns requests for maps, songs, ambience and the help screen into asset addresses, starts the
 * loads and keeps their handles in the AdressablesManager record. Results arrive in callbacks: map
 * pictures go into that record, clips to the audio manager, and the help screen is built on the
 * spot. For maps, adressableIsLoaded drops when a load starts and rises when its last callback has
 * run. InstantiateCampaignMaps belongs after that point, since it uses up the list that the
 * campaign callback fills.
 */
#include "shell/loader/adressables_loader.h"

#include <fmt/format.h>

#include <limits>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/loader/adressables_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr const char* kCampaignManifest = "campaign_map/manifest.json";
constexpr const char* kEveryKey = "*";

/// Only these marathon levels are fought on a painted map; the others generate their ground.
bool needsGroundPicture(const LocalCampaignSave& game) {
    const int level = game.marathonStats_Current.level;
    return !game.isMarathon || level == 14 || level == 24;
}

// A piece must have sprite, x, y, width and height; "coarser" and "order" may be missing. A bad
// entry ends the reading with a log line, but the pieces read before it are still returned. A
// manifest that cannot be parsed counts as empty.
std::vector<CampaignMapPiece> piecesFor(const std::string& key) {
    std::vector<CampaignMapPiece> pieces;
    try {
        const Json manifest = parseJson(readAssetText(kCampaignManifest)).value_or(Json::object());
        const auto addListed = [&](const std::string& label) {
            for (const Json& piece : manifest.value(label, Json::array())) {
                std::vector<Sprite> coarser;
                for (const Json& copy : piece.value("coarser", Json::array()))
                    coarser.emplace_back(copy.get<std::string>());
                pieces.push_back({Sprite(piece.at("sprite").get<std::string>()),
                                  std::move(coarser),
                                  {piece.at("x").get<float>(), piece.at("y").get<float>()},
                                  {piece.at("width").get<float>(), piece.at("height").get<float>()},
                                  piece.value("order", 0)});
            }
        };
        addListed(kEveryKey);
        // With "*" as the key, a second pass would list the same pieces twice.
        if (key != kEveryKey) addListed(key);
    } catch (const Json::exception& error) {
        logError(fmt::format("{} is malformed: {}", kCampaignManifest, error.what()));
    }
    return pieces;
}

}  // namespace

void AdressablesLoader::LoadCampaignMapAdressables() {
    auto& assets = record<AdressablesManager>();
    assets.adressableIsLoaded = false;
    const std::vector<CampaignMapPiece> pieces = piecesFor(assets.campaignMapPosition);
    // Only the sharp pieces are fetched, and none is decoded: the scene decodes what its camera shows when it shows it,
    // and fetches the coarse whole map and the reduced copies for far views in the background.
    int top = std::numeric_limits<int>::min();
    // The highest order marks the sharp pieces. If there are no pieces, `top` keeps its start
    // value and no address is collected.
    for (const CampaignMapPiece& piece : pieces) top = std::max(top, piece.sortingOrder);
    std::vector<std::string> addresses;
    for (const CampaignMapPiece& piece : pieces)
        if (piece.sortingOrder == top) addresses.push_back(piece.sprite.address());

    // The locals are copied because the callback may outlive this call; the record can be held by
    // reference, as it lives for the whole run.
    assets.handleCampaignMap = fetchSprites(addresses, [&assets, pieces, top](const std::vector<Sprite>& fetched) {
        assets.campaignMapObjects.clear();
        std::size_t next = 0;
        // `next` moves on only for top pieces, in step with the addresses. With orders 0, 1, 1 the
        // first piece is kept unchecked, and the other two are tested against fetched[0] and
        // fetched[1]; one that failed to load is dropped.
        for (const CampaignMapPiece& piece : pieces)
            if (piece.sortingOrder != top || fetched[next++]) assets.campaignMapObjects.push_back(piece);
        assets.adressableIsLoaded = true;
    });
}

void AdressablesLoader::InstantiateCampaignMaps() {
    std::vector<std::pair<int, Ref<StreamedPicture>>> made;
    // Takes the list out of the record, so a second call finds it empty and creates nothing.
    for (const CampaignMapPiece& piece : std::exchange(record<AdressablesManager>().campaignMapObjects, {})) {
        std::vector<Sprite> copies{piece.sprite};
        copies.insert(copies.end(), piece.coarser.begin(), piece.coarser.end());
        auto& picture = createObject(piece.sprite.address(), piece.centre)
                            .add<StreamedPicture>(std::move(copies), piece.size, piece.sortingOrder);
        made.emplace_back(piece.sortingOrder, Ref(&picture));
    }
    // A picture that lies under others, as the coarse whole map lies under the sharp pieces, is needed only where
    // they leave a gap.
    for (auto& [order, picture] : made)
        for (const auto& [otherOrder, other] : made)
            if (otherOrder > order) picture->coveredBy.push_back(other);
}

void AdressablesLoader::LoadBattleMapAdressables(int index) {
    auto& assets = record<AdressablesManager>();
    assets.adressableIsLoaded = false;
    const bool withGround = needsGroundPicture(record<LocalCampaignSave>());
    // Counts the layers still on their way and is shared by both callbacks. With ground it goes
    // from 2 to 1, leaving the flag false, then to 0, which sets it, whichever arrives first. It
    // is complete before the first fetch, so an early answer cannot raise the flag too soon.
    const auto awaited = std::make_shared<int>(withGround ? 2 : 1);
    const auto fetch = [&](const char* layer, Sprite AdressablesManager::*field) {
        // Index 0 with "trees" becomes "battle_maps/01_trees".
        return loadSprites({fmt::format("battle_maps/{:02}_{}", index + 1, layer)},
                           [&assets, awaited, field](const std::vector<Sprite>& sprites) {
                               assets.*field = sprites.front();
                               assets.adressableIsLoaded = --*awaited == 0;
                           });
    };
    if (withGround) assets.loadedBattleMapHandle = fetch("ground", &AdressablesManager::battleMapSprites);
    assets.loadedBattleMapTreesHandle = fetch("trees", &AdressablesManager::battleMapTreesSprites);
}

void AdressablesLoader::loadSong(const char* kind, int index, int count) {
    // Out of range indices are pulled in before counting from 1: with three songs, 5 gives song 3
    // and -1 gives song 1.
    const std::string address = fmt::format("music/{}_{}", kind, std::clamp(index, 0, count - 1) + 1);
    record<AdressablesManager>().loadedSongHandle =
        loadAudioClip(address, [self = Ref(this), request = ++songRequests_](const AudioClip& clip) {
            // If requests 4 and 5 are both open, the clip of 4 no longer matches songRequests_ and
            // is ignored, even when it arrives last.
            if (self && self->audioManager && request == self->songRequests_) self->audioManager->AddSong(clip);
        });
}

// Hands the index back with the clip, so that the audio manager learns which ambience it now has.
void AdressablesLoader::LoadAmbienceSounds(int index) {
    record<AdressablesManager>().loadedAudioAmbienceHandle =
        loadAudioClip(fmt::format("ambience/{}", index), [audio = audioManager, index](const AudioClip& clip) {
            if (audio) audio->AddSound(clip, index);
        });
}

void AdressablesLoader::LoadEncyclopedia(Object& go, int i) {
    // While one opening is under way, further requests are dropped, along with their page. The
    // callback clears the flag even if the parent has gone, so the help can be opened again.
    if (std::exchange(isOpeningHelp_, true)) return;
    record<AdressablesManager>().loadedUI_HelpScreenHandle =
        loadSprites(assetUI_HelpScreen.pictures, [self = Ref(this), parent = Ref(&go), i](const std::vector<Sprite>&) {
            if (!self) return;
            self->isOpeningHelp_ = false;
            if (parent && self->assetUI_HelpScreen.instantiate) self->assetUI_HelpScreen.instantiate(*parent, i);
        });
}

// The help screen's handle is not released here; UnloadEncyclopedia does that. The song handle
// serves campaign and battle alike, so both unload methods release it.
void AdressablesLoader::UnloadEverythingCampaign() {
    auto& assets = record<AdressablesManager>();
    assets.handleCampaignMap.release();
    assets.loadedSongHandle.release();
    assets.loadedAudioAmbienceHandle.release();
}

void AdressablesLoader::UnloadEverythingBattle() {
    auto& assets = record<AdressablesManager>();
    assets.loadedBattleMapHandle.release();
    assets.loadedBattleMapTreesHandle.release();
    assets.loadedSongHandle.release();
}

}  // namespace velmora
