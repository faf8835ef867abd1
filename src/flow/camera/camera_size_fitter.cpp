/*
 * Zooms a camera until the board fits the room between two strips, then moves it so that the board
 * rests on the lower strip. Board corners are converted into the subject's units, while the strips
 * stay in world units and enter the zoom only as ratios.
 */
#include "flow/camera/camera_size_fitter.h"

#include "flow/camera/camera_helper.h"

namespace quorvex::flow {
namespace {

Rect Between(Vec2 corner, Vec2 opposite) {
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Rect Between(const Node& corner, const Node& opposite) {
    return Between(corner.WorldPosition(), opposite.WorldPosition());
}

}  // namespace

void CameraSizeFitter::Adjust() const {
    const auto* helper = GetNode().Get<CameraHelper>();
    if (!helper) return;
    Camera& camera = helper->Cam();

    const Rect board = Between(camera.WorldToSubject(corners.topLeftCornerReferenceObject->WorldPosition()),
                               camera.WorldToSubject(corners.bottomRightCornerReferenceObject->WorldPosition()));
    const Rect topStrip = Between(*corners.topReferenceObjectTopLeft, *corners.topReferenceObjectBottomRight);
    const Rect bottomStrip = Between(*corners.bottomReferenceObjectTopLeft, *corners.bottomReferenceObjectBottomRight);
    const Rect room = Between(*corners.topReferenceObjectBottomRight, *corners.bottomReferenceObjectTopLeft);
    // Both heights are divisors below; the camera stays as it was.
    if (board.Empty() || room.Empty()) return;

    const Vec2 size = board.Size();
    if (size.x / size.y >= room.Size().x / room.Size().y) {
        helper->SetCameraWidth(size.x);
    } else {
        // The view also covers the strips. With strips of 200 and 300, a room of 1000 and a board
        // 10 high, the height becomes 10 * 1.5 = 15.
        const float stripsToRoom = (topStrip.Size().y + bottomStrip.Size().y) / room.Size().y;
        helper->SetCameraHeight(size.y * (1 + stripsToRoom));
    }

    // Measured after the zoom, which changes where the strip falls in the subject. Board bottom at
    // 2 and strip top at -1: the camera rises by 3.
    const float gapBelowBoard = board.min.y - camera.WorldToSubject(bottomStrip.max).y;
    camera.SetCenter({board.Center().x, camera.Center().y + gapBelowBoard});
}

}  // namespace quorvex::flow
