#pragma once

#include <iosfwd>
#include <string_view>

#include "drive/driver.h"

namespace quorvex::drive {

/// Answers each line of `in` with one line of JSON, until `quit` or the end of input.
void RunCommands(Driver& driver, std::istream& in, std::ostream& out);

/// One line for each command, for --help.
std::string DescribeCommands();

}  // namespace quorvex::drive
