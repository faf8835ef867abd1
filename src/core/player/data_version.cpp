/*
 * Keeps a version number and a restore request as plain preferences. Increase goes through Set, so
 * a live lock stops both.
 */
#include "core/player/data_version.h"

#include "core/extensions/saturating.h"
#include "engine/engine.h"

namespace quorvex::core {
namespace {

constexpr std::string_view kKey = "data_version";
constexpr std::string_view kRestoreKey = "restore_from_account";

// A count, so that locks may nest: with two alive, the end of one leaves 1 and Set still writes
// nothing.
struct Locks {
    int held = 0;
};

}  // namespace

int DataVersion::Get() {
    return App().preferences.GetInt(kKey, kFirst);
}

void DataVersion::Set(int version) {
    if (Slot<Locks>().held == 0) App().preferences.SetInt(kKey, version);
}

void DataVersion::Increase() {
    Set(SaturatingAdd(Get(), 1));
}

void AccountRestore::Request() {
    App().preferences.SetInt(kRestoreKey, 1);
}

bool AccountRestore::Requested() {
    // The key's presence is the answer; the stored 1 is not read.
    return App().preferences.HasKey(kRestoreKey);
}

void AccountRestore::Done() {
    App().preferences.DeleteKey(kRestoreKey);
}

DataVersionLock::DataVersionLock() {
    ++Slot<Locks>().held;
}

DataVersionLock::~DataVersionLock() {
    --Slot<Locks>().held;
}

}  // namespace quorvex::core
