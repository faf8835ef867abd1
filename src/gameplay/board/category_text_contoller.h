#pragma once

#include "engine/engine.h"

namespace quorvex::gameplay {

/// The plate that names the quotation's category. It stands on the board, and so comes and goes with it.
class CategoryTextContoller final : public Component {
public:
    struct Setup {
        Handle<Label> categoryText;
    };

    explicit CategoryTextContoller(Setup setup) : parts(std::move(setup)) {}

    void SetText(std::string_view text) const { parts.categoryText->SetText(text); }
    void EnableDisableObj(bool on) const { SetActive(on); }

private:
    Setup parts;
};

}  // namespace quorvex::gameplay
