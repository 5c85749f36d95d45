#pragma once

#include "engine/scene/Component.h"

class DebugInput;
class FeedbackEventArgs;

/// Switches the developer keys off while the feedback form is open. One stands in the main scene, after those keys.
class FeedbackManager : public Component {
public:
    static inline bool IsEnabled = false;

    bool Enable = true;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnFeedback(const FeedbackEventArgs& e);

    Ref<DebugInput> DbgInput;
    bool DbgInputInit = false; ///< Whether the keys were on when the scene started.
};
