/*
 * Lists the installed locales with the locale program, then loads each in turn to read its names
 * and separators and to have it print a sample number.
 */
#include "platform/device/Cultures.h"

#include <fmt/format.h>

#include <clocale>
#include <cstdio>
#include <langinfo.h>
#include <memory>

namespace {

/// The C library has no call that lists them.
std::vector<std::string> LocaleNames() {
    std::vector<std::string> names;
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen("locale -a", "r"), pclose);
    // The width leaves one byte of the buffer for the terminator. If the program could not be
    // started, the loop does not run.
    for (char name[256]; listing && std::fscanf(listing.get(), "%255s", name) == 1;)
        names.emplace_back(name);
    return names;
}

Culture Describe(locale_t locale, const std::string& name) {
    const std::string language = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale);
    const std::string territory = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);

    // Not a literal, since the flag for groups is POSIX and the compiler checks for ISO C++.
    const std::string grouped = "%'.2f";
    char million[64];
    // Switches this thread only. The old locale must be back before the caller frees this one.
    const locale_t before = uselocale(locale);
    // With groups of three, a comma and a point this gives 1,000,000.00; a locale without groups
    // gives 1000000.00.
    std::snprintf(million, sizeof million, grouped.c_str(), 1e6);
    uselocale(before);

    return {territory.empty() ? name : fmt::format("{} ({})", language, territory), nl_langinfo_l(THOUSEP, locale),
            nl_langinfo_l(MON_DECIMAL_POINT, locale), million};
}

} // namespace

std::vector<Culture> Culture::Installed() {
    std::vector<Culture> cultures;
    for (const std::string& name : LocaleNames()) {
        if (name == "C" || name == "POSIX")
            continue;
        // A name that cannot be loaded is left out.
        if (const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr)) {
            // The strings from nl_langinfo_l belong to the locale, so they are copied into the
            // Culture before it is freed.
            cultures.push_back(Describe(locale, name));
            freelocale(locale);
        }
    }
    return cultures;
}
