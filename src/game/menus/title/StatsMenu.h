#pragma once

#include "game/menus/BackMenu.h"

class Text;

/// Lists the all-time totals and the best results.
class StatsMenu : public BackMenu {
public:
    Ref<Text> TxtStats;

    void Deactivate();

protected:
    void OnCreate() override;
};
