#pragma once

#include "content/screens/kit/Buttons.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"

namespace Kit {

/// A row with an icon, a name and a switch. The game's toggles are off-switches: `IsOn` shows the feature as off.
Element<Toggle> OffSwitch(SceneObject& parent, std::string name, const Caption& caption);
Element<Slider> SliderBar(SceneObject& parent, std::string name, Color color = Palette::Plain);
/// A slider that only shows a value.
Element<Slider> ProgressBar(SceneObject& parent, std::string name, Color color = Palette::Go, float height = 48);
Element<TextInput> TextField(SceneObject& parent, std::string name, std::string hintKey, int lines = 1);
/// A scrolling column with a bar; its items go under `list->Content->Owner()`.
Element<ScrollView> ScrollList(SceneObject& parent, float height, float spacing = 32);

} // namespace Kit
