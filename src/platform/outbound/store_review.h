#pragma once

#include <string_view>

#include "engine/async/task.h"

namespace quorvex::platform {

enum class ReviewError { None, StoreUnavailable, NotPrepared, LaunchFailed };

constexpr std::string_view NameOf(ReviewError error) {
    switch (error) {
        case ReviewError::None: return "None";
        case ReviewError::StoreUnavailable: return "StoreUnavailable";
        case ReviewError::NotPrepared: return "NotPrepared";
        case ReviewError::LaunchFailed: return "LaunchFailed";
    }
    return {};
}

/// The store's own sheet for rating the game without leaving it.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual engine::Task<ReviewError> Prepare() = 0;
    /// Uses up the prepared sheet, and finishes when it has closed. The store never tells what the player wrote.
    virtual engine::Task<ReviewError> Launch() = 0;
};

}  // namespace quorvex::platform
