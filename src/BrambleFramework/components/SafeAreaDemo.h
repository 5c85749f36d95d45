#pragma once

#include "BrambleFramework/components/SafeArea.h"
#include "engine/input/Key.h"

/// Steps through the phones that `SafeArea` can simulate.
class SafeAreaDemo : public Component {
public:
    Key KeySafeArea = Key::A;

protected:
    void OnFrame() override;

private:
    std::vector<SimDevice> Sims = EnumValues<SimDevice>();
    std::size_t SimIdx = 0;
};
