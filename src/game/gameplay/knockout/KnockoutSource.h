#pragma once

#include <string>

/// A cause of knockouts as the statistics spell it: in lower case.
std::string KnockoutSource(std::string name);

/// Fires `Knockout`, and then `KnockoutDetailed` with the cause of that name.
void AnnounceKnockout(std::string name);
