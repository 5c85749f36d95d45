#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Sprite.h"

class Button;
class LocText;
class UiImage;

/// The button that signs in to the game services and out again. It removes itself where it has nothing to do.
class SignInOut : public Component {
public:
    static constexpr const char* KeySignIn = "SignIn";
    static constexpr const char* KeySignOut = "SignOut";
    static constexpr const char* KeyWait = "Wait";
    static constexpr float LockTimeLong = 3; ///< Seconds that the service is given to answer.

    Ref<Button> BtnSign;
    Ref<UiImage> ImgSign;
    Ref<LocText> LocSign;
    SpritePtr SprAos; ///< The button's picture on Android.

    void Refresh();
    void ClkSign();

protected:
    void OnStart() override;

private:
    Routine WaitToRefresh(float timer);
};
