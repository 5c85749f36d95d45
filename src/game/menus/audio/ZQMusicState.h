#pragma once

#include "engine/scene/Component.h"

class Text;
class ZQMusicQueue;

/// A developer's read-out of the music queue, written to its object's text.
class ZQMusicState : public Component {
public:
    Ref<ZQMusicQueue> Music;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Text> TxtState;
};
