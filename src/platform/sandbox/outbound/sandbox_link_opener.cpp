/*
 * Filters links by scheme and hands the accepted ones to the launcher from a task. Only after the
 * launcher takes an address does the game go through a pause and return.
 */
#include "platform/sandbox/outbound/sandbox_link_opener.h"

#include <SDL_misc.h>

#include "engine/engine.h"
#include "platform/sandbox/outbound/sandbox_excursion.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

bool IsWebOrMail(std::string_view address) {
    constexpr std::array kSchemes{"https://", "http://", "mailto:"};
    // Control characters are refused anywhere in the address. The unsigned type keeps UTF-8 bytes
    // above 127 from counting as negative and so as control characters.
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool SandboxLinkOpener::LaunchOnDesktop(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SandboxLinkOpener::Open(std::string address) {
    if (address.empty()) return;
    if (SandboxSettings("links").Get("fails", false)) {
        LogError("The link stand-in is set to fail: {}", address);
    } else if (launch && IsWebOrMail(address)) {
        StartTask(*this, Visit(std::move(address)));
    } else {
        LogInfo("Link not opened here: {}", address);
    }
}

Task<> SandboxLinkOpener::Visit(std::string address) {
    // Lets Open return to its caller before the launcher runs and the pause begins.
    co_await NextFrame();
    if (!launch(address)) co_return LogError("The desktop could not open {}", address);
    LogInfo("Link handed to the desktop: {}", address);
    LeaveGameAndReturn();
}

}  // namespace quorvex::platform
