#pragma once

namespace quorvex::core {

/// Counts the writes of the progress that the backend account mirrors. Of two copies, the higher version wins.
class DataVersion {
public:
    static constexpr int kFirst = 1;

    static int Get();
    /// Both do nothing while a DataVersionLock lives.
    static void Set(int version);
    static void Increase();
};

/// Holds the version still while the server's progress is copied in, so that the copy does not look newer.
class [[nodiscard]] DataVersionLock {
public:
    DataVersionLock();
    ~DataVersionLock();
    DataVersionLock(const DataVersionLock&) = delete;
    DataVersionLock& operator=(const DataVersionLock&) = delete;
};

/// After the device has lost its progress, the account's copy wins the next comparison whatever its version. The
/// request is saved, so that a game closed before it could connect still restores at its next connection.
class AccountRestore {
public:
    static void Request();
    static bool Requested();
    static void Done();
};

}  // namespace quorvex::core
