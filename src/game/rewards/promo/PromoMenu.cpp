/*
 * Builds a row for each item that resolves to a definition, then starts a delayed scroll of the
 * list.
 */
#include "game/rewards/promo/PromoMenu.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Waiting.h"
#include "game/rewards/promo/Promo.h"
#include "game/rewards/promo/PromoItemMenu.h"

void PromoMenu::Populate(const std::vector<PromoItem>& items) {
    for (const PromoItem item : items)
        if (const PromoDefPtr def = GetPromoDef(item))
            PfbPromoItemMenu->InstantiateAs<PromoItemMenu>(PnlItems.Get()).Set(def);
    StartRoutine(Util::ScrollAfter(2, ScbItems, 1));
}

PromoDefPtr PromoMenu::GetPromoDef(PromoItem item) {
    if (PromoDefPtr def = Promo::GetDef(int(item)))
        return def;
    LogWrap::LogErrorFormat("Unhandled promo item in promo menu: {0}", item);
    // Null comes back only when there are no definitions at all, and Populate then leaves the row
    // out.
    return Promo::Defs.empty() ? nullptr : Promo::Defs.front();
}
