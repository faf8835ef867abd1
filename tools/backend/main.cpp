/*
 * Turns the command line into server options and serves until SIGINT or SIGTERM. The options hold
 * their defaults before AddOptions sees them, because the help shows those values and parsing
 * overwrites them in place. ServeUntilStopped then blocks the signals, starts the server and
 * waits; leaving it destroys the server. A failure to start is printed and gives exit code 1.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/backend_server.h"

namespace {

using quorvex::backend::BackendServer;

constexpr int kDefaultPort = 7350;

void AddSeconds(CLI::App& app, const std::string& name, std::chrono::seconds& value, const std::string& description) {
    // The callback writes through the reference during parsing, so the value must live until then;
    // without the option it keeps what it held. The upper limit, 31622400 seconds, fits the int
    // being parsed.
    app.add_option_function<int>(
           name, [&value](int seconds) { value = std::chrono::seconds(seconds); }, description)
        ->check(CLI::Range(1, 366 * 24 * 3600).description(""))
        ->default_str(std::to_string(value.count()));
}

void AddOptions(CLI::App& app, BackendServer::Options& options) {
    app.add_option("--data-dir", options.dataDir, "The folder that holds backend.sqlite3")->required();
    app.add_option("--server-key", options.settings.serverKey, "The key that the game must bring to log in")
        ->required();
    app.add_option("--port", options.address.port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535).description(""))
        ->capture_default_str();
    app.add_option("--host", options.address.host, "The address to listen on; the traffic is not encrypted")
        ->capture_default_str();
    AddSeconds(app, "--season-seconds", options.settings.league.length, "How long a season of the league lasts");
    AddSeconds(app, "--tournament-seconds", options.settings.tournament.length, "How long a tournament lasts");
    AddSeconds(app, "--token-seconds", options.settings.tokenLifetime, "How long a session's token lasts");
}

void ServeUntilStopped(const BackendServer::Options& options) {
    // Blocked before any thread starts, so that the signals reach nothing but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const BackendServer server(options);
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe is buffered, so without the flush a program that waits for this line,
    // perhaps to learn a free port's number, would not see it.
    std::fflush(stdout);

    int received = 0;
    // A signal that came while the server was starting is still pending and ends this wait at
    // once. The server's destructor then stops it.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    BackendServer::Options options{.address = {.port = kDefaultPort},
                                   .settings = {.seed = std::random_device()(), .waitForDisk = true}};
    CLI::App app("Serves Quorvex's stand-in backend over HTTP, for development and tests.", "quorvex-backend");
    AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilStopped(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvex-backend: {}\n", error.what());
        return 1;
    }
}
