#pragma once

#include <array>

// The board is four rows of fourteen columns without the corners. Its cells are numbered in reading order.
namespace quorvex::flow::board {

inline constexpr int kRows = 4, kColumns = 14, kCells = 52;
inline constexpr std::array<int, kRows> MOST_LEFT_SOCKET_IDXs{0, 12, 26, 40};
inline constexpr std::array<int, kRows> MOST_RIGHT_SOCKET_IDXs{11, 25, 39, 51};

/// Stands for a cell without a letter in a layout.
inline constexpr char32_t kEmptyCell = U'_';

constexpr int RowLength(int row) {
    return MOST_RIGHT_SOCKET_IDXs[row] - MOST_LEFT_SOCKET_IDXs[row] + 1;
}

constexpr int RowOf(int cell) {
    int row = 0;
    while (row + 1 < kRows && cell > MOST_RIGHT_SOCKET_IDXs[row]) ++row;
    return row;
}

constexpr int ColumnOf(int cell) {
    const int row = RowOf(cell);
    return cell - MOST_LEFT_SOCKET_IDXs[row] + (kColumns - RowLength(row)) / 2;
}

}  // namespace quorvex::flow::board
