/*
 * Formats a record as text, with a title line and then one labelled line for each field.
 */
#include "online/scoreboard/scoreboard_record.h"

#include <fmt/format.h>

namespace quorvex::online {

std::string ScoreboardRecord::ToString() const {
    return fmt::format("ScoreboardRecord\nScore : {}\nRank : {}\nOwnerID : {}\nDisplayName : {}\nAvatarIndex : {}",
                       Score, Rank, OwnerID, DisplayName, AvatarIndex);
}

}  // namespace quorvex::online
