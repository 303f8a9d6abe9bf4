/*
 * Checks how the audio manager fades, replaces and places its sounds, with a music library that
 * records requests instead of loading clips. Each test builds a manager from a sound table and
 * connects it to that log. Where a song or ambience has to be playing already, deliver fills in
 * the clip by hand. Waits just short of and just past the end of a fade then show when the next
 * request goes out.
 */
#include "shell/audio/audio_manager.h"

#include "platform/camera.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

/// Notes what is asked for, and delivers nothing.
struct RequestLog : MusicLibrary {
    std::vector<int> campaign, deploy, battle, ambience;
    void LoadCampaignSong(int index) override { campaign.push_back(index); }
    void LoadDeploySong(int index) override { deploy.push_back(index); }
    void LoadBattleSong(int index) override { battle.push_back(index); }
    void LoadAmbienceSounds(int index) override { ambience.push_back(index); }
};

class Audio : public EmptySceneTest {
protected:
    AudioManager& manager(std::span<const SoundEntry> table) {
        auto& audio = createObject("AudioManager").add<AudioManager>(table);
        // The log has to be connected before a test asks for music or ambience, as those requests
        // go through this pointer.
        audio.adressablesLoader = &requests;
        return audio;
    }

    /// As if the clip that was asked for had arrived.
    static void deliver(Sound& sound) {
        sound.source->clip = AudioClip("ambience/0");
        // Looping keeps the clip playing through the waits, however short it is.
        sound.source->loop = true;
        sound.source->play();
    }

    RequestLog& requests = createObject("library").add<RequestLog>();
};

TEST_F(Audio, AFadeEndsInSilenceUnlessTheSoundIsAskedForAgain) {
    AudioManager& audio = manager(campaignSounds());
    const Sound& march = *audio.find("ArmyMarching");
    audio.SetSoundsVolume(0.5f);
    // Setting the same volume twice must not halve it twice: the level stays at half the default,
    // not a quarter.
    audio.SetSoundsVolume(0.5f);
    audio.PlayAudio("ArmyMarching");
    audio.StopAudioWithFade("ArmyMarching");
    game.wait(2.5f);
    // Halfway through a fade of about five seconds, half of the halved default is left.
    EXPECT_NEAR(march.source->volume, march.defaultVolume / 4, 0.01f);

    audio.PlayAudio("ArmyMarching");
    // Longer than the fade, so a fade that was still running would have silenced the sound by now.
    game.wait(6);
    EXPECT_TRUE(march.source->isPlaying());
    EXPECT_EQ(march.source->volume, march.defaultVolume / 2);
    audio.StopAudioWithFade("ArmyMarching");
    game.wait(5.2f);
    EXPECT_FALSE(march.source->isPlaying());
}

TEST_F(Audio, AFieldLoopFollowsItsNearestUnitAndEndsWithItsLast) {
    AudioManager& audio = manager(battleSounds());
    Camera& camera = createCamera({-10, 0}, 4);
    const Sound& combat = *audio.find("BattleSounds1");
    Object& distant = createObject("distant", {-10, 9});
    Object& close = createObject("close", {-10, 0});
    audio.AddTransformToList(distant, AudioLoop::Combat);
    audio.AddTransformToList(close, AudioLoop::Combat);
    // The close unit stands at the camera's centre and sets the volume; the distant one, 9 units
    // off, does not lower it.
    EXPECT_FLOAT_EQ(combat.source->volume, 1.2f * combat.volume);

    close.destroy();
    // The destruction takes effect with this frame, which leaves the distant unit as the nearest.
    game.frame();
    camera.orthographicSize = 22;
    audio.UpdateVolumeAtCamMove();
    EXPECT_NEAR(combat.source->volume, 0.05f * 0.05f * combat.volume, 1e-6);

    // Joining a second loop takes the unit out of the first. It was the last one there, so combat
    // stops.
    audio.AddTransformToList(distant, AudioLoop::InfantryWalking);
    EXPECT_FALSE(combat.source->isPlaying());
    EXPECT_TRUE(audio.find("inf_Walk")->source->isPlaying());
}

TEST_F(Audio, TheBattlesSongWaitsForTheDeploymentsToFade) {
    AudioManager& audio = manager(battleSounds());
    record<LocalCampaignSave>().battleMusicInt = 7;
    audio.MusicController(MusicType::Deployment);
    deliver(*audio.find(kMusicEntry));
    audio.MusicController(MusicType::Battle);
    // The fade takes about two seconds: at 1.8 nothing has been requested, and by 2.2 the song
    // number from the record has.
    game.wait(1.8f);
    EXPECT_TRUE(requests.battle.empty());
    game.wait(0.4f);
    EXPECT_EQ(requests.battle, std::vector{7});
    EXPECT_EQ(requests.deploy.size(), 1u);
}

TEST_F(Audio, AnAmbienceGivesWayOnlyToAnother) {
    AudioManager& audio = manager(campaignSounds());
    audio.PlayAmbienceSounds(0);
    deliver(*audio.find(kAmbienceEntry));
    // Asking for the ambience that is already playing does nothing, so the log never shows a
    // second 0.
    audio.PlayAmbienceSounds(0);
    audio.PlayAmbienceSounds(1);
    // The fade lasts about five seconds, and ambience 1 is requested between 4.8 and 5.2.
    game.wait(4.8f);
    EXPECT_EQ(requests.ambience, std::vector{0});
    game.wait(0.4f);
    EXPECT_EQ(requests.ambience, (std::vector{0, 1}));
}

}  // namespace
}  // namespace velmora
