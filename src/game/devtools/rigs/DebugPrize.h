#pragma once

#include "engine/scene/Component.h"

class AudioListener;
class PrizeEventArgs;

/// Opens the prize machine, whose camera does the listening until it closes.
class DebugPrize : public Component {
public:
    void ClkPrize();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPrize(const PrizeEventArgs& e);

    Ref<AudioListener> AudMain;
};
