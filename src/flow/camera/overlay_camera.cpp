/*
 * Marks the camera as an overlay and stacks it while enabled; a camera already gone needs no
 * removal.
 */
#include "flow/camera/overlay_camera.h"

#include "flow/camera/camera_manager.h"

namespace quorvex::flow {

void OverlayCamera::OnEnable() {
    overlayCam->overlay = true;
    CameraManager::AddCameraStack(*overlayCam);
}

void OverlayCamera::OnDisable() {
    if (overlayCam) CameraManager::RemoveCameraStack(*overlayCam);
}

}  // namespace quorvex::flow
