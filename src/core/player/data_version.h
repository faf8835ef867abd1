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

}  // namespace quorvex::core
