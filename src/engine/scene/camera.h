#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quorvex::engine {

/// An orthographic view of a subtree, its `subject`: the camera moves and scales that node so that `center` lies in
/// the middle of the stage and `orthographicSize` of its units reach from there to the top. Nodes in the subject
/// therefore answer WorldPosition() in the same units as the rest of the interface.
class Camera final : public Component {
public:
    struct Setup {
        /// Anchored at the centre of a parent that covers the stage. A camera may have none.
        Handle<Node> subject;
        float orthographicSize = 960;
        std::string tag;
    };

    explicit Camera(Setup setup);

    /// The first enabled camera that is not an overlay, or null.
    static Camera* Main();

    Vec2 Center() const { return center; }
    void SetCenter(Vec2 point);
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);
    static float Aspect();

    Vec2 SubjectToWorld(Vec2 point) const { return (point - center) * Zoom(); }
    Vec2 WorldToSubject(Vec2 world) const { return world / Zoom() + center; }

    std::string tag;
    /// An overlay shows its subject only while it is in the main camera's `overlays`.
    bool overlay = false;
    std::vector<Handle<Camera>> overlays;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { Aim(); }
    float Zoom() const;
    bool IsShown() const;
    void Aim();

    Handle<Node> subject;
    Vec2 center{0};
    float orthographicSize;
};

}  // namespace quorvex::engine
