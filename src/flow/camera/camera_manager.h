#pragma once

#include <string_view>

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::flow {

inline constexpr std::string_view kMainLevelCameraTag = "MainLevel", kBonusLevelCameraTag = "BonusLevel";

/// Stacks the levels' cameras over the menu's, and knows them by their tags.
class CameraManager final : public core::SingletonBehaviour<CameraManager> {
public:
    CameraManager() : SingletonBehaviour(core::kLongLivedManager) {}

    /// Null while no such level is loaded.
    static Handle<Camera> MainLevelCamera() { return Instance()->mainLevelCamera; }
    static Handle<Camera> BonusLevelCamera() { return Instance()->bonusLevelCamera; }

    static void AddCameraStack(Camera& camera);
    static void RemoveCameraStack(const Camera& camera);

private:
    static void Remember(std::string_view tag, const Handle<Camera>& camera);

    Handle<Camera> mainLevelCamera, bonusLevelCamera;
};

}  // namespace quorvex::flow
