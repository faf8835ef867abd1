#pragma once

#include <span>
#include <string_view>

#include "core/runtime/singleton_behaviour.h"
#include "flow/feedback/sound_clips.h"

namespace quorvex::flow {

/// How one effect is to be played.
struct EffectOptions {
    /// Lets AudioManager::StopAll end it.
    bool stopOnSceneChange = false;
    bool loop = false;
    float pitch = 1;
    float volume = 1;
};

/// The game's music and its sounds by name, under the player's two settings. The component starts the music and sets
/// the levels; the sounds need no instance. A Voice can be changed or stopped through `App().mixer`.
class AudioManager final : public core::SingletonBehaviour<AudioManager> {
public:
    enum class MusicType { Music1 };

    struct WheelTurnSound {
        Voice source = Voice::None;
        float pitch = 1;
    };

    AudioManager() : SingletonBehaviour(core::kLongLivedManager) {}

    static bool IsAvailable() { return IsInstanceAlive(); }

    static bool Is_Music_ON();
    static void SetIs_Music_ON(bool on);
    static bool Is_Sound_ON();
    static void SetIs_Sound_ON(bool on);

    /// Music that is playing already goes on undisturbed.
    static void PlayMusic(MusicType type);
    static void MuteMusic(bool mute) { App().mixer.SetGroupMuted(MixerGroup::Music, mute); }

    static Voice Play(std::string_view clip, EffectOptions options = {});
    static Voice PlayStgr(std::string_view clip, EffectOptions options = {});
    static void Stop(std::string_view clip) { App().mixer.StopClip(clip); }
    /// Stops the effects that asked to end with their scene.
    static void StopAll();

    /// Begins to fade after `duration` seconds, or just before the clip would end.
    static Voice PlayApplauseSound(float duration);
    /// Pitched so that one pass of the clip lasts as long as the spin.
    static WheelTurnSound PlaySpinWheelTurnSound(float spinDuration);

    static void PlayTimerCountDownSound() { Play(clips::SFX_CountDown_Loop); }
    static void PlayTimerCountDownLetter() { Play(clips::SFX_CountDown_Letter); }
    static void PlayTimerCountDownSpin() { Play(clips::SFX_CountDown_Spin); }

    static void PlayLetterFailSound() { Play(clips::SFX_Letter_Fail); }
    static void PlayLetterFoundSound() { Play(clips::SFX_Letter_Found); }
    static void PlayMoneySound() { PlayOneOf(clips::SFX_Letter_Money_Fillups); }
    static void PlayMoneyFlySound() { PlayOneOf(clips::SFX_Letter_Money_Flies); }

    static void PlayWheelFailSound() { Play(clips::SFX_Wheel_Fail); }
    static void PlayWheelSuccesSound() { Play(clips::SFX_Wheel_Success); }
    static void PlaySwipeSound() { Play(clips::SFX_Wheel_Swipe); }
    static void PlayRandomSwipeSound() { PlayOneOf(std::array{clips::freeSoundClink2, clips::freeSoundClink1}); }

    static void PlayStgrLose() { PlayStgr(clips::STGR_Lose); }
    static void PlayStgrWheel_Big_Prize() { PlayStgr(clips::STGR_Wheel_Big_Prize); }
    static void PlayStgrWin() { PlayStgr(clips::STGR_Win); }

    static void PlayBoosterSound() { Play(clips::SFX_UI_Click_Booster); }
    static void PlayGenericButtonSound() { Play(clips::SFX_UI_Click_Generic); }
    static void PlayLetterButton() { Play(clips::SFX_UI_Click_Letter); }
    static void PlayPlayButtonSound() { Play(clips::SFX_UI_Click_Play); }
    static void PlaySettingsButtonSound() { Play(clips::SFX_UI_Click_Settings); }
    static void PlaySkipSound() { Play(clips::SFX_UI_Click_Skip); }
    static void PlaySpinButton() { Play(clips::SFX_UI_Click_Spin); }
    static void PlayNextOpponentSound() { Play(clips::SFX_UI_NextOppenent); }
    static void PlayStreakIncreaseSound() { Play(clips::SFX_UI_StreakPoint); }

private:
    void OnInstanceCreate() override;

    static void PlayOneOf(std::span<const std::string_view> takes) { Play(App().effectDice.Pick(takes)); }
};

}  // namespace quorvex::flow
