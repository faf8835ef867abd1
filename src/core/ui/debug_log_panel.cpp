/*
 * Numbers and colours each line, adds it to one string and shows that in a label. DebugOutput
 * finds the panel through a shared slot, which the first panel fills and a later one leaves alone
 * by destroying itself.
 */
#include "core/ui/debug_log_panel.h"

#include <utf8.h>

namespace quorvex::core {
namespace {

Handle<DebugLogPanel>& Instance() {
    return Slot<Handle<DebugLogPanel>>();
}

}  // namespace

void DebugLogPanel::DebugOutput(std::string_view line, std::string_view color) {
    LogInfo("Quorvex DebugLogPanel ==> {}", line);
    if (const auto& instance = Instance(); instance && instance->GetNode().IsActive()) instance->Append(line, color);
}

void DebugLogPanel::OnCreate() {
    if (Instance()) return GetNode().Destroy();
    Instance() = this;
}

void DebugLogPanel::Append(std::string_view line, std::string_view color) {
    currentOutput += fmt::format("\n{0}. <color={1}>{2}</color>", ++index, color, utf8::replace_invalid(line));
    auto kept = currentOutput.begin();
    // Counted in code points, because a cut by bytes could split a character: 2100 against a limit
    // of 2000 drops the first 100.
    const auto excess = utf8::distance(kept, currentOutput.end()) - settings.maxOutputLength;
    if (excess > 0) utf8::advance(kept, excess, currentOutput.end());
    currentOutput.erase(currentOutput.begin(), kept);
    settings.outputField->SetText(currentOutput);
}

}  // namespace quorvex::core
