/*
 * Gathers handles to the scene, board and interface components of a level, so that the controller
 * can reach them through one struct.
 */
#pragma once

#include "engine/engine.h"

namespace quorvex::flow {
// Declarations are enough for the handles below and keep this header light. A source file that
// calls a part includes that part's own header, as main_level_end.cpp does.
class CameraSizeFitter;
}

namespace quorvex::level_ui {
class BotDisplayPanel;
class BottomButtonPanel;
class BottomDisplayPanel;
class MiddleLevelUI;
class MyKeyboardController_Main;
class PlayerDisplayPanel;
class TapToSkipButton;
class TopLevelUI;
}  // namespace quorvex::level_ui

namespace quorvex::menus {
class InGameStreakBarController;
}

namespace quorvex::gameplay {

class AvatarSocketContoller;
class BGSceneController;
class MainLevelWorld;
class MyBoardController_Main;

/// The components of a main level that its controller calls directly.
struct MainLevelParts {
    Handle<MainLevelWorld> mainLevelWorld;
    Handle<BGSceneController> bgSceneController;
    Handle<flow::CameraSizeFitter> cameraSizeFitter;
    Handle<AvatarSocketContoller> avatarSocketContoller;
    Handle<MyBoardController_Main> boardController;

    Handle<level_ui::TopLevelUI> topLevelUI;
    Handle<level_ui::MiddleLevelUI> middleLevelUI;
    Handle<level_ui::BottomButtonPanel> bottomButtonPanel;
    Handle<level_ui::BottomDisplayPanel> bottomDisplayPanel;
    Handle<level_ui::PlayerDisplayPanel> playerDisplayPanel;
    Handle<level_ui::BotDisplayPanel> botDisplayPanel;
    Handle<level_ui::MyKeyboardController_Main> keyboardController;
    Handle<level_ui::TapToSkipButton> tapToSkipButton;

    // The level's end activates it first, later hands it the streak's step through Init, and then
    // perches topLevelUI on its node.
    Handle<menus::InGameStreakBarController> inGameStreakBarController;
};

}  // namespace quorvex::gameplay
