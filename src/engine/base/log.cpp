#include "engine/base/log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace quorvex::engine {
namespace {

constexpr std::size_t kBytesPerFile = 2 << 20;
constexpr std::size_t kOldFilesKept = 2;

thread_local Log* currentLog = nullptr;

std::shared_ptr<spdlog::logger> OpenFile(const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kBytesPerFile, kOldFilesKept);
        auto logger = std::make_shared<spdlog::logger>("quorvex", std::move(sink));
        // No wall-clock stamp: two runs with one seed leave the same file.
        logger->set_pattern("%v");
        logger->flush_on(spdlog::level::info);
        // A full disk is reported once, by the preference store, rather than for every line.
        logger->set_error_handler([](const std::string&) {});
        return logger;
    } catch (const spdlog::spdlog_ex&) {
        return nullptr;
    }
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: break;
    }
    return "error";
}

Log::Log(const std::filesystem::path& path, bool toTerminal, Observer watcher)
    : file(OpenFile(path)), errorsToTerminal(toTerminal), observer(std::move(watcher)) {
    MakeCurrent();
}

Log::~Log() {
    if (currentLog == this) currentLog = nullptr;
}

void Log::MakeCurrent() {
    currentLog = this;
}

void Log::Write(LogLevel level, std::string_view text) {
    Log* log = currentLog;
    if (level == LogLevel::Error && (!log || log->errorsToTerminal)) {
        // Not fmt::print, which throws when the terminal's output goes to the full disk that is being reported.
        std::fputs(fmt::format("error: {}\n", text).c_str(), stderr);
    }
    if (!log) return;
    if (log->file) log->file->info("[{}] {}", NameOf(level), text);
    if (log->observer) log->observer(level, text);
}

}  // namespace quorvex::engine
