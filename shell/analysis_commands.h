// The registration of the analysis commands of every subsystem whose dialogs exist: one
// line per command in analysis_commands.cpp (see shell/ui/analysis_launch.h). Run once at
// start-up, before the main window is created.
#pragma once

namespace corvana {

void RegistrarComandosDeAnalisis();

}  // namespace corvana
