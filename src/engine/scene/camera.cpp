/*
 * Aims cameras by writing the scale, position and visibility of their subject node. Enabled
 * cameras join a shared list in the order of enabling, and Main() searches it for the camera that
 * decides which overlays show.
 */
#include "engine/scene/camera.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace quorvex::engine {
namespace {

struct EnabledCameras : std::vector<Handle<Camera>> {};

}  // namespace

Camera::Camera(Setup setup)
    : tag(std::move(setup.tag)), subject(std::move(setup.subject)), orthographicSize(setup.orthographicSize) {}

Camera* Camera::Main() {
    for (const auto& camera : Slot<EnabledCameras>()) {
        if (!camera->overlay) return camera.Get();
    }
    return nullptr;
}

void Camera::SetCenter(Vec2 point) {
    center = point;
    Aim();
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize = size;
    Aim();
}

float Camera::Aspect() {
    const Vec2 stage = App().screen.Stage().Size();
    return stage.x / stage.y;
}

void Camera::OnEnable() {
    Slot<EnabledCameras>().emplace_back(this);
    Aim();
}

void Camera::OnDisable() {
    std::erase(Slot<EnabledCameras>(), this);
    Aim();
}

float Camera::Zoom() const {
    // With the stage's top at 960 and a size of 480 the zoom is 2, and a centre of (100, 0) then
    // puts the subject at (-200, 0).
    return App().screen.Stage().max.y / orthographicSize;
}

bool Camera::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    const Camera* main = Main();
    // Without a main camera an overlay shows regardless.
    return !overlay || !main || std::ranges::count(main->overlays, this, &Handle<Camera>::Get) > 0;
}

void Camera::Aim() {
    if (!subject) return;
    subject->scale = Vec2{Zoom()};
    subject->position = SubjectToWorld(Vec2{0});
    // GetOrAdd may add a component, so a doomed camera leaves the canvas alone.
    if (!IsDoomed()) subject->GetOrAdd<Canvas>().visible = IsShown();
}

}  // namespace quorvex::engine
