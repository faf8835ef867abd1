/*
 * Adds a level's camera to the main camera's overlays and files it under its tag, or undoes both.
 */
#include "flow/camera/camera_manager.h"

namespace quorvex::flow {

void CameraManager::AddCameraStack(Camera& camera) {
    if (Camera* main = Camera::Main()) main->overlays.emplace_back(camera);
    Remember(camera.tag, camera);
}

void CameraManager::RemoveCameraStack(const Camera& camera) {
    if (Camera* main = Camera::Main()) std::erase(main->overlays, &camera);
    Remember(camera.tag, nullptr);
}

// Without a manager nothing is filed; a camera with another tag is stacked but not filed.
void CameraManager::Remember(std::string_view tag, const Handle<Camera>& camera) {
    CameraManager* manager = Find();
    if (!manager) return;
    if (tag == kMainLevelCameraTag) manager->mainLevelCamera = camera;
    if (tag == kBonusLevelCameraTag) manager->bonusLevelCamera = camera;
}

}  // namespace quorvex::flow
