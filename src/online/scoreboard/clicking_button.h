#pragma once

#include "core/ui/elements/button_base.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::online {

/// A button that makes the game's usual click, and then does its one thing.
class ClickingButton : public core::ButtonBase {
public:
    void OnClick() final {
        ButtonBase::OnClick();
        Act();
    }

private:
    void PlayClickSound() override { flow::AudioManager::PlayGenericButtonSound(); }
    virtual void Act() = 0;
};

}  // namespace quorvex::online
