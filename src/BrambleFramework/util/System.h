#pragma once

#include "engine/core/Application.h"

#include <span>

namespace Util {

/// Running as the desktop game.
bool IsStandalone();
bool IsStandaloneEditor();
/// Ends the program, except on an iPhone, whose programs may not end themselves.
void Quit();

/// The major and minor version of the operating system; 0 where it has none to speak of, as on Linux.
float OsVersion();
/// The version in `osText`, which is the system's name as that platform writes it.
float OsVersion(Device platform, std::string_view osText);
bool OsVersionValid();

/// Makes `bytes` the whole content of the file and returns `path`; a failure is logged.
std::optional<std::string> WriteBinaryFile(std::span<const std::uint8_t> bytes, const std::string& path);

} // namespace Util
