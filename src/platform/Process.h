#pragma once

#include <string>
#include <system_error>
#include <vector>

/// Starts a program that may outlive the game. No shell reads the arguments, and it inherits no terminal or open file.
[[nodiscard]] std::error_code StartDetached(std::vector<std::string> command);
