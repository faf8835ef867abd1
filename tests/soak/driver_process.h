#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace quorvex::soak {

/// The real quorvex-drive in a process of its own. It ends by SIGKILL, when this is destroyed.
class DriverProcess {
public:
    explicit DriverProcess(std::vector<std::string> arguments);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    /// Returns at once, while the process works on the command.
    void Send(const std::string& command) const;
    /// Throws unless the answer says that all went well.
    void AwaitAnswer() const;

private:
    pid_t process = 0;
    int socket = -1;
};

}  // namespace quorvex::soak
