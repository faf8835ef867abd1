#pragma once

#include "core/localization/localization_manager.h"
#include "platform/sandbox/sandbox_presenter.h"

namespace quorvex::scenes {

/// The stand-ins bring their own words, which have no place in the game's table of texts.
inline std::string InGameLanguage(const platform::SandboxWords& words) {
    return core::PerLanguage<std::string>{words.english, words.turkish}[core::LocalizationManager::CurrentLanguage()];
}

}  // namespace quorvex::scenes
