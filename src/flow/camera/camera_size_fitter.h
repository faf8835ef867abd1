#pragma once

#include <utility>

#include "engine/engine.h"

namespace quorvex::flow {

/// Aims the camera of the CameraHelper on its node so that the board fills the room between two strips of the
/// interface, and stands on the lower one.
class CameraSizeFitter final : public Component {
public:
    struct Setup {
        /// The board's corners, inside the camera's subject.
        Handle<Node> topLeftCornerReferenceObject, bottomRightCornerReferenceObject;
        /// The strips' corners, outside it. Together with the room between them they span the stage.
        Handle<Node> topReferenceObjectTopLeft, topReferenceObjectBottomRight;
        Handle<Node> bottomReferenceObjectTopLeft, bottomReferenceObjectBottomRight;
    };

    explicit CameraSizeFitter(Setup setup) : corners(std::move(setup)) {}

    void Adjust() const;

private:
    Setup corners;
};

}  // namespace quorvex::flow
