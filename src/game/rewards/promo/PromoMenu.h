#pragma once

#include "engine/scene/Template.h"
#include "game/menus/BackMenu.h"
#include "game/rewards/promo/PromoDef.h"

class Scrollbar;

/// A list of promotions.
class PromoMenu : public BackMenu {
public:
    Ref<Scrollbar> ScbItems; ///< Optional.
    Ref<SceneObject> PnlItems;
    TemplatePtr PfbPromoItemMenu;

    void Populate(const std::vector<PromoItem>& items);
    /// An unknown item is logged, and the first definition stands in for it.
    static PromoDefPtr GetPromoDef(PromoItem item);
    void Deactivate() { Owner().Destroy(); }
};
