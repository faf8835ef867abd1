/*
 * Recovers the type of the exception in flight by rethrowing it, so it must run inside a catch
 * block; bare throw otherwise ends the program.
 */
#include "engine/base/fault.h"

#include <exception>

#include "engine/application.h"
#include "engine/base/log.h"

namespace quorvex::engine {

void ReportFault(std::string_view where) noexcept {
    if (Application* app = Application::Find()) app->CountFault();
    try {
        throw;
    } catch (const std::exception& error) {
        LogError("Exception in {}: {}", where, error.what());
    } catch (...) {
        LogError("Unknown exception in {}", where);
    }
}

}  // namespace quorvex::engine
