#pragma once

#include <utility>

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::flow {

/// Sizes the camera of the level in front by the width or the height that it is to show, in its subject's units.
class CameraHelper final : public core::SingletonBehaviour<CameraHelper> {
public:
    struct Setup {
        Handle<Camera> cam;
    };

    explicit CameraHelper(Setup setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), cam(std::move(setup.cam)) {}

    Camera& Cam() const { return *cam; }
    static float AspectRatio() { return Camera::Aspect(); }
    float CameraWidth() const { return CameraHeight() * AspectRatio(); }
    float CameraHeight() const { return cam->OrthographicSize() * 2; }
    void SetCameraWidth(float width) const { SetCameraHeight(width / AspectRatio()); }
    void SetCameraHeight(float height) const { cam->SetOrthographicSize(height / 2); }

private:
    Handle<Camera> cam;
};

}  // namespace quorvex::flow
