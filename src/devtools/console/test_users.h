#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// Fills the player's league with made-up players: signs the gateway in as one new device after another, and gives each
/// a profile and a score. The first failure ends that. Whatever happens the run ends on the device's own account, and
/// until it has, no progress is pushed or pulled.
Task<> CreateDummyUsers(int userCount);
/// Starts such a run.
void Createw20DummyUsers();

}  // namespace quorvex::devtools
