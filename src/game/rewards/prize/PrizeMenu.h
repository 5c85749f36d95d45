#pragma once

#include "engine/scene/SceneObject.h"

class Button;
class LocText;
class PrizeMachine;

/// The screen over the prize machine: it starts the turn, and afterwards leads back.
class PrizeMenu : public Component {
public:
    Ref<Button> BtnPrize;
    Ref<Button> BtnPrizeBg;    ///< Lets a tap anywhere start the turn.
    Ref<Button> BtnDone;       ///< Hidden until the turn is over.
    Ref<SceneObject> PnlPrize; ///< Names the avatar won; hidden until the turn is over, and after shields.
    Ref<LocText> TxtPrize;

    void ClkPrize();
    void ClkDone();
    void Deactivate() { Owner().Destroy(); }

protected:
    void OnCreate() override;

private:
    void OnPrizeRewarded();

    Ref<PrizeMachine> Machine;
};
