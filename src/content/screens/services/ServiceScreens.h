#pragma once

/// The cloud save's cover picture and notice, and the competitors panel.
void RegisterSocialScreens();
