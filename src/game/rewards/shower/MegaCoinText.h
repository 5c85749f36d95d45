#pragma once

#include "BrambleFramework/display/Text3d.h"
#include "engine/core/Format.h"
#include "game/foundation/currency/Coins.h"

/// Shows what a mega coin was worth.
class MegaCoinText : public Text3d {
protected:
    void OnCreate() override { SetText(Format("+{0}", Coins::Mega * Coins::Mult())); }
};
