#pragma once

#include "core/ui/elements/ui_element_base.h"

namespace quorvex::core {

/// A tab that fades in and out. It counts as active until it has faded out.
class FadingTabBase : public TabBase {
public:
    void Open() override;
    void Close() override;
    void CloseImmediately() { TabBase::Close(); }

    float fadeOutDuration = 0.3f, fadeInDuration = 0.4f;
    Ease fadeEase = Ease::InOutSine;

protected:
    virtual void OnFadeInAndOpened() {}
    virtual void OnFadeOutAndClosed() {}

private:
    Tween Fade(float from, float to, float seconds);
};

}  // namespace quorvex::core
