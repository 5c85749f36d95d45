#pragma once

#include <string>
#include <vector>

/// How one of the locales that are installed on this machine writes numbers.
struct Culture {
    std::string DisplayName; ///< As in "German (Switzerland)".
    std::string GroupSeparator;
    std::string CurrencyDecimalSeparator;
    std::string Million; ///< With its groups and two decimals.

    /// In no order, and without the bare "C" and "POSIX".
    static std::vector<Culture> Installed();
};
