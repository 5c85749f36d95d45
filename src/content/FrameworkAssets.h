#pragma once

/// Registers what the framework loads by name: the curves, the localisation tables and the input blocker.
void RegisterFrameworkAssets();
