#pragma once

#include "core/ui/elements/popup_base.h"

namespace quorvex::online {

/// Tells a rank that has won a prize.
class TournamentResultWinPopup final : public core::PopupBase {
public:
    struct Setup {
        PopupBase::Setup window;
        Handle<Label> rankText, prizeText;
        Handle<Image> giftBoxImage;
    };

    explicit TournamentResultWinPopup(Setup setup) : PopupBase(setup.window), parts(std::move(setup)) {}

    using PopupBase::Open;
    void Open(int rank, int prize);

private:
    Setup parts;
};

/// Tells a rank that has won nothing, and what it would have taken.
class TournamentResultLosePopup final : public core::PopupBase {
public:
    struct Setup {
        PopupBase::Setup window;
        Handle<Label> rankText, loseText;
    };

    explicit TournamentResultLosePopup(Setup setup) : PopupBase(setup.window), parts(std::move(setup)) {}

    using PopupBase::Open;
    void Open(int rank);

private:
    Setup parts;
};

}  // namespace quorvex::online
