#pragma once

/// Registers the avatars' animation controllers: for the run, the title with its intro, and the prize machine.
void RegisterControllers();
