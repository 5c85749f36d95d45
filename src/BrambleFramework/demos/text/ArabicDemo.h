#pragma once

#include "engine/scene/Component.h"

#include <string>

class Text;

/// Shows an Arabic sentence on its object's text as it is stored and as it is joined up, and then one from the table.
class ArabicDemo : public Component {
public:
    std::string Arabic;
    std::string LocKey;

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Run()); }

private:
    Routine Run();

    Ref<Text> TxtOut;
};
