/*
 * Gathers one line per installed culture in a single log, sorted by display name, so that their
 * separators can be compared.
 */
#include "BrambleFramework/demos/text/LocNum.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "platform/device/Cultures.h"

#include <algorithm>
#include <strings.h>

void LocNum::OnStart() {
    std::vector<Culture> cultures = Culture::Installed();
    // Case is ignored, so a name in small letters does not land behind those in capitals.
    std::ranges::sort(cultures, [](const Culture& a, const Culture& b) {
        return strcasecmp(a.DisplayName.c_str(), b.DisplayName.c_str()) < 0;
    });

    LogWrap log(LogCat::Bramble);
    for (const Culture& culture : cultures)
        log.AppendLineFormat("Group separator is {0} decimal separator is {1} for {2}, e.g. {3}",
                             culture.GroupSeparator, culture.CurrencyDecimalSeparator, culture.DisplayName,
                             culture.Million);
    log.Output();
}
