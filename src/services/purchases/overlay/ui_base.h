#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// What the purchasing layer's overlay screens share: a canvas that is shown or hidden as a whole.
class UIBase {
public:
    engine::Canvas& Canvas() const { return *canvas; }
    bool IsVisible() const { return canvas->GetNode().IsActive(); }
    void SetIsVisible(bool visible) const { canvas->SetActive(visible); }

protected:
    explicit UIBase(Handle<engine::Canvas> screenCanvas) : canvas(std::move(screenCanvas)) {}
    ~UIBase() = default;

private:
    Handle<engine::Canvas> canvas;
};

}  // namespace quorvex::services
