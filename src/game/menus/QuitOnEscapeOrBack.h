#pragma once

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// Lets the back key end the program, in a scene that has no menu host.
class QuitOnEscapeOrBack : public Component {
protected:
    void OnFrame() override {
        if (Input::KeyDown(Key::Escape))
            Application::Quit();
    }
};
