/*
 * Describes the level being played in one shape for both kinds of level. ReportLevel picks the
 * controller, the function for that kind works out the board as a string, and Report sets it
 * beside the other fields. On the board an open letter stands for itself, a hidden one is a
 * question mark, and Letter::None is an underscore.
 */
#include "drive/level_state.h"

#include "flow/content/level_attributes.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/bonus/my_board_controller_bonus.h"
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

Json Report(const flow::LevelAttributes& attributes, const std::string& board, int turn, const Json& money,
            const Json& ended) {
    return {
        {"id", attributes.LevelID()},
        {"layout", attributes.CorrectedRawAnswer()},
        {"board", board},
        {"turn", turn},
        {"money", money},
        {"ended", ended},
    };
}

/// A level given up counts as lost.
Json Outcome(const gameplay::LevelDecision& decision) {
    // Empty braces give a null, which says that the level is still undecided.
    if (!decision.IsDecided()) return {};
    return decision.Is(gameplay::LevelOutcome::Won) ? "won" : "lost";
}

Json ReportMainLevel(gameplay::MainLevelController& controller) {
    const flow::LevelAttributes& attributes = controller.Attributes();
    const gameplay::MainLevelLocalData& level = controller.Level();
    const bool ended = controller.Bus().step == gameplay::TurnStep::Ended;
    // An array from the start, so that it is never null.
    Json money = Json::array();
    for (const auto& contestant : level.Contestants()) money.push_back(contestant->CurrentMoney());
    // Once the level has ended the whole answer stands as the board, however little of it was
    // revealed.
    return Report(attributes, ended ? attributes.CorrectedRawAnswer() : BoardOf(level), level.CurrentSeat(), money,
                  Outcome(controller.Decision()));
}

/// Here a letter is chosen long before its cells open, and a loss keeps the answer hidden while a retry is on offer.
Json ReportBonusLevel(const gameplay::BonusLevelController& controller) {
    const flow::LevelAttributes& attributes = controller.Attributes();
    const gameplay::LevelLocalData& level = *controller.Level();
    std::string board;
    for (const auto& cell : controller.BoardController().Board().LetterSockets()) {
        const Letter letter = cell->RequiredQuoteLetter();
        // The level's starting letters are looked up by the cell's own index. A cell whose letter
        // is already there counts as open from the start, even if it was never revealed.
        const bool given = attributes.InitialLetterArray().at(cell->Index()) == letter;
        const bool open = given || cell->SocketRevealed() || level.levelEndWinState;
        board += letter == Letter::None ? "_" : open ? core::ToString(letter) : "?";
    }
    // Turn is fixed at 0 and money at a single 0 here, so that a reader finds the same keys as for
    // a main level.
    return Report(attributes, board, 0, Json::array({0}), Outcome(controller.Decision()));
}

}  // namespace

Json ReportLevel() {
    // A controller that exists but hasn't started is passed over, so a main level still being set
    // up doesn't hide a bonus level that is running.
    if (auto* main = gameplay::MainLevelController::Find(); main && main->HasStarted()) return ReportMainLevel(*main);
    const auto* bonus = gameplay::BonusLevelController::Find();
    return bonus && bonus->HasStarted() ? ReportBonusLevel(*bonus) : Json();
}

}  // namespace quorvex::drive
