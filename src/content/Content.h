#pragma once

/// Registers every scene and resource of the game. Nothing is built until it is first loaded.
void RegisterContent();
