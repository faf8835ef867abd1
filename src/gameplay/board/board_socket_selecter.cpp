/*
 * Turns a tap into one event shared by all cells, carrying the cell on the same node, unless that
 * cell is missing or in Disabled mode.
 */
#include "gameplay/board/board_socket_selecter.h"

#include "gameplay/board/letter_socket2.h"

namespace quorvex::gameplay {
namespace {

struct Selection {
    Event<LetterSocket2&> selected;
};

}  // namespace

Event<LetterSocket2&>& BoardSocketSelecter::LetterSelectedEvent() {
    return Slot<Selection>().selected;
}

void BoardSocketSelecter::OnTap(Vec2) {
    LetterSocket2* cell = GetNode().Get<LetterSocket2>();
    if (cell && cell->Mode() != SocketMode::Disabled) LetterSelectedEvent().Raise(*cell);
}

}  // namespace quorvex::gameplay
