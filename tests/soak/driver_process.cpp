/*
 * Runs quorvex-drive as a child process and talks to it in lines over a socket pair that serves as
 * its standard input and output. A Send is to be paired with an AwaitAnswer, which blocks until a
 * whole line has come.
 */
#include "soak/driver_process.h"

#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvex::soak {

DriverProcess::DriverProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), QUORVEX_BINARY_DIR "/bin/quorvex-drive");
    // The extra element stays null and ends the list, as posix_spawn demands.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    posix_spawn_file_actions_t wiring;
    posix_spawn_file_actions_init(&wiring);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&wiring, ends[1], stream);
    const int error = posix_spawn(&process, argv.front(), &wiring, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&wiring);
    // With this copy left open, read would not report the end of the stream when the child dies,
    // and AwaitAnswer would hang.
    close(ends[1]);
    socket = ends[0];
    if (error == 0) return;
    // The destructor does not run for a constructor that throws.
    close(socket);
    throw std::system_error(error, std::generic_category(), arguments.front());
}

DriverProcess::~DriverProcess() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(socket);
}

void DriverProcess::Send(const std::string& command) const {
    const std::string line = command + '\n';
    // MSG_NOSIGNAL turns a write to a dead child into an error instead of a SIGPIPE that would end
    // this process.
    if (send(socket, line.data(), line.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the driver has died");
}

void DriverProcess::AwaitAnswer() const {
    std::string answer;
    while (!answer.ends_with('\n')) {
        char part[256];
        const ssize_t size = read(socket, part, sizeof part);
        if (size <= 0) throw std::runtime_error("the driver has died");
        answer.append(part, size);
    }
    if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error("the driver answered " + answer);
}

}  // namespace quorvex::soak
