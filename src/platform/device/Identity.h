#pragma once

#include <string>

/// 32 random hexadecimal digits. The game's own generators are left alone.
std::string RandomIdentifier();

/// Stands for the device: a random identifier kept in the data folder, which says nothing about the machine.
std::string InstallIdentifier();

/// The time as "2026-12-31T23:59:59Z".
std::string UtcTimestamp();
