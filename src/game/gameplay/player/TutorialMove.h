#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/UiImage.h"

class ModalMsgClosedEventArgs;

/// Teaches the one control: the avatar sets off by itself, and an icon blinks until the player takes over. The first
/// time for each kind of control, a message explains it. Its object carries the icon's image and an audio source.
class TutorialMove : public Component {
public:
    static constexpr float AutorunTime = 1.5f;
    static constexpr const char* TuteMoveTitle = "TuteMoveTitle";

    static inline bool Autorun = false;   ///< The avatar runs by itself.
    static inline bool IsMsgDone = false; ///< The message for this kind of control is out of the way.

    SpritePtr SprFinger, SprFingerTap; ///< The touch icon at rest and pressed.
    SpritePtr SprInhale, SprExhale;    ///< The same for Scream mode.
    float AnimTime = 0.5f;             ///< Seconds between changes of the icon.

    /// The key of the message for the kind of control in use.
    static const char* TuteMoveBody();

    void Deactivate();
    const SpritePtr& GetPassive() const;
    const SpritePtr& GetActive() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static std::string_view TuteKey();

    void ModalMsgClosed(const ModalMsgClosedEventArgs& e);
    void OnCountdown();
    Routine RunByItself();
    Routine Blink();

    Ref<UiImage> ImgTute;
    Ref<AudioSource> AudSrc;
};
