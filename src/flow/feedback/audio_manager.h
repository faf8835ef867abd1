#pragma once

#include <initializer_list>
#include <string_view>

#include "core/runtime/singleton_behaviour.h"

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

    static void PlayTimerCountDownSound() { Play("sfx_count_down_loop"); }
    static void PlayTimerCountDownLetter() { Play("sfx_count_down_letter"); }
    static void PlayTimerCountDownSpin() { Play("sfx_count_down_spin"); }

    static void PlayLetterFailSound() { Play("sfx_letter_fail"); }
    static void PlayLetterFoundSound() { Play("sfx_letter_found"); }
    static void PlayMoneySound() {
        PlayOneOf({"sfx_letter_money_fillups_1", "sfx_letter_money_fillups_2", "sfx_letter_money_fillups_3"});
    }
    static void PlayMoneyFlySound() {
        PlayOneOf({"sfx_letter_money_flies_1", "sfx_letter_money_flies_2", "sfx_letter_money_flies_3"});
    }

    static void PlayWheelFailSound() { Play("sfx_wheel_fail"); }
    static void PlayWheelSuccesSound() { Play("sfx_wheel_success"); }
    static void PlaySwipeSound() { Play("sfx_wheel_swipe"); }
    static void PlayRandomSwipeSound() { PlayOneOf({"free_sound_clink2", "free_sound_clink1"}); }

    static void PlayStgrLose() { PlayStgr("stgr_lose"); }
    static void PlayStgrWheel_Big_Prize() { PlayStgr("stgr_wheel_big_prize"); }
    static void PlayStgrWin() { PlayStgr("stgr_win"); }

    static void PlayBoosterSound() { Play("sfx_ui_click_booster"); }
    static void PlayGenericButtonSound() { Play("sfx_ui_click_generic"); }
    static void PlayLetterButton() { Play("sfx_ui_click_letter"); }
    static void PlayPlayButtonSound() { Play("sfx_ui_click_play"); }
    static void PlaySettingsButtonSound() { Play("sfx_ui_click_settings"); }
    static void PlaySkipSound() { Play("sfx_ui_click_skip"); }
    static void PlaySpinButton() { Play("sfx_ui_click_spin"); }
    static void PlayNextOpponentSound() { Play("sfx_ui_next_oppenent"); }
    static void PlayStreakIncreaseSound() { Play("sfx_ui_streak_point"); }

private:
    void OnInstanceCreate() override;

    static void PlayOneOf(std::initializer_list<std::string_view> clips) { Play(App().effectDice.Pick(clips)); }
};

}  // namespace quorvex::flow
