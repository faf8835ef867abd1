/*
 * Compile-time constants tie each sound slot to the text that names its score. Single sounds are
 * plain string views, while sounds that repeat quickly are arrays of takes.
 */
#pragma once

#include <array>
#include <string_view>

/// The clip that fills each of the game's sound slots, by the name of its score in assets/sound/scores.
namespace quorvex::flow::clips {

// The compiler does not compare these strings with the assets, so renaming a score means changing
// its value here as well. The constant's own name can change freely without touching the score, as
// long as the code that uses it follows.
inline constexpr std::string_view SFX_CountDown_Loop = "sfx_count_down_loop";
inline constexpr std::string_view SFX_CountDown_Letter = "sfx_count_down_letter";
inline constexpr std::string_view SFX_CountDown_Spin = "sfx_count_down_spin";
inline constexpr std::string_view SFX_Applause = "sfx_applause";
inline constexpr std::string_view SFX_Letter_Fail = "sfx_letter_fail";
inline constexpr std::string_view SFX_Letter_Found = "sfx_letter_found";
inline constexpr std::string_view SFX_Wheel_Fail = "sfx_wheel_fail";
inline constexpr std::string_view SFX_Wheel_Success = "sfx_wheel_success";
inline constexpr std::string_view SFX_Wheel_Swipe = "sfx_wheel_swipe";
inline constexpr std::string_view SFX_Wheel_Turn = "sfx_wheel_turn";
inline constexpr std::string_view freeSoundClink1 = "free_sound_clink1";
inline constexpr std::string_view freeSoundClink2 = "free_sound_clink2";

inline constexpr std::string_view STGR_Lose = "stgr_lose";
inline constexpr std::string_view STGR_Wheel_Big_Prize = "stgr_wheel_big_prize";
inline constexpr std::string_view STGR_Win = "stgr_win";

inline constexpr std::string_view SFX_UI_Click_Booster = "sfx_ui_click_booster";
inline constexpr std::string_view SFX_UI_Click_Generic = "sfx_ui_click_generic";
inline constexpr std::string_view SFX_UI_Click_Letter = "sfx_ui_click_letter";
inline constexpr std::string_view SFX_UI_Click_Play = "sfx_ui_click_play";
inline constexpr std::string_view SFX_UI_Click_Settings = "sfx_ui_click_settings";
inline constexpr std::string_view SFX_UI_Click_Skip = "sfx_ui_click_skip";
inline constexpr std::string_view SFX_UI_Click_Spin = "sfx_ui_click_spin";
inline constexpr std::string_view SFX_UI_NextOppenent = "sfx_ui_next_oppenent";
inline constexpr std::string_view SFX_UI_StreakPoint = "sfx_ui_streak_point";

/// Heard many times in a row, so each comes in several takes.
inline constexpr std::array<std::string_view, 3> SFX_Letter_Money_Fillups{
    "sfx_letter_money_fillups_1", "sfx_letter_money_fillups_2", "sfx_letter_money_fillups_3"};
// The number of takes is part of the array's type, so adding a fourth means changing the 3 too, or
// the code does not compile. Taking a string away without lowering the 3 does compile, but leaves
// an empty view at the end that names no score.
inline constexpr std::array<std::string_view, 3> SFX_Letter_Money_Flies{
    "sfx_letter_money_flies_1", "sfx_letter_money_flies_2", "sfx_letter_money_flies_3"};

}  // namespace quorvex::flow::clips
