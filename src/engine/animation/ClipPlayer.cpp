/*
 * Plays a single clip by moving a playhead on each frame, mixing its pose at full weight and
 * applying it.
 */
#include "engine/animation/ClipPlayer.h"

void ClipPlayer::OnCreate() {
    AnimationPlayer::OnCreate();
    Figure = Skeleton(Owner());
}

void ClipPlayer::OnStart() {
    if (PlayOnStart)
        Play();
}

void ClipPlayer::Play() {
    if (Playing || !Clip || !IsActiveAndEnabled())
        return;
    Head = Playhead(Figure.Bind(Clip));
    Playing = true;
}

void ClipPlayer::Animate(float seconds) {
    if (!Playing)
        return;
    Head.Advance(seconds, &Owner());
    Figure.Mix(Head.Bound(), Head.ClipTime());
    Figure.Apply();
    // Checked after posing, so that the last frame still shows the clip's end.
    if (!Head.Clip().Loops() && Head.Elapsed() >= Head.Clip().Length())
        Playing = false;
}
