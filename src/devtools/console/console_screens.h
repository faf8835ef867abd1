#pragma once

// The look of the developers' aids. They are made in the scene that is never unloaded, and speak English only.
namespace quorvex::devtools {

/// From now on the console's key opens it.
void InstallDebugConsole();
/// Makes the designer panel, hidden.
void OpenDesignerPanel();
/// Makes the table of remote values.
void OpenRCPanel();

}  // namespace quorvex::devtools
