#include "drive/level_state.h"

#include "flow/content/level_attributes.h"
#include "gameplay/level/main_level_controller.h"

namespace quorvex::drive {
namespace {

using Json = nlohmann::ordered_json;
using core::Letter;

std::string BoardOf(const gameplay::LevelLocalData& level) {
    std::string board;
    auto opened = level.RevealedLetters();
    for (const Letter letter : level.QuoteLetters()) {
        if (const auto cell = std::ranges::find(opened, letter); cell != opened.end()) {
            opened.erase(cell);
            board += core::ToString(letter);
        } else {
            board += letter == Letter::None ? '_' : '?';
        }
    }
    return board;
}

}  // namespace

Json ReportLevel() {
    auto* controller = gameplay::MainLevelController::Find();
    if (!controller || !controller->HasStarted()) return nullptr;

    const flow::LevelAttributes& attributes = controller->Attributes();
    const gameplay::MainLevelLocalData& level = controller->Level();
    const bool ended = controller->Bus().step == gameplay::TurnStep::Ended;
    Json money = Json::array();
    for (const auto& contestant : level.Contestants()) money.push_back(contestant->CurrentMoney());
    return {
        {"id", attributes.LevelID()},
        {"layout", attributes.CorrectedRawAnswer()},
        {"board", ended ? attributes.CorrectedRawAnswer() : BoardOf(level)},
        {"turn", level.CurrentSeat()},
        {"money", money},
        {"ended", ended ? Json(level.levelEndWinState ? "won" : "lost") : Json()},
    };
}

}  // namespace quorvex::drive
