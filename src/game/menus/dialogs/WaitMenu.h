#pragma once

#include "engine/scene/Component.h"

#include <string>

class LocText;
class WaitEventArgs;

/// Covers the screen while some work completes, until a request with the same identifier closes it.
class WaitMenu : public Component {
public:
    Ref<LocText> LocMsg;

    /// Without a key the template's message stays.
    void Set(std::string id, const std::string& locKey);
    void Deactivate();

protected:
    void OnEnable() override;

private:
    void OnWait(const WaitEventArgs& e);
    void Show(const std::string& locKey);
    Routine DeactivateAfter(float seconds);

    std::string Id;
};
