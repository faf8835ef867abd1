#pragma once

#include <stdexcept>
#include <string>

#include "platform/backend/http.h"

namespace quorvex::platform {

/// The backend refuses a request. It becomes an error reply, and whatever the request had changed is undone.
class ApiError : public std::runtime_error {
public:
    ApiError(int httpStatus, const std::string& message) : std::runtime_error(message), status(httpStatus) {}

    int status;
};

}  // namespace quorvex::platform
