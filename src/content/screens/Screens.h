#pragma once

#include "engine/scene/Template.h"

#include <string_view>

/// Registers the template of a screen as the resource "Screens/" followed by its name.
void RegisterScreen(std::string_view name, Template::Builder build);
TemplatePtr LoadScreen(std::string_view name);

void RegisterCampaignScreens();
void RegisterTitleScreen();
void RegisterMenuScreens();
void RegisterDialogScreens();
void RegisterPressureScreen();
void RegisterRunScreens();
void RegisterKnockoutScreens();
