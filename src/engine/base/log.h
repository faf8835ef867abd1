#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace quorvex::engine {

enum class LogLevel { Info, Warning, Error };

std::string_view NameOf(LogLevel level);

/// The full log of one run, in a rotated file. Only errors reach the terminal, because the log tells answers.
class Log {
public:
    using Observer = std::function<void(LogLevel, std::string_view)>;

    /// An empty path, or one that cannot be written, gives a log without a file.
    Log(const std::filesystem::path& file, bool errorsToTerminal, Observer observer = {});
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Sends what this thread logs from now on here. A thread without a log prints its errors and drops the rest.
    void MakeCurrent();
    static void Write(LogLevel level, std::string_view text);

private:
    std::shared_ptr<spdlog::logger> file;
    bool errorsToTerminal;
    Observer observer;
};

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quorvex::engine
