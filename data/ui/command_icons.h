// The icons of the data window's commands: the desktop theme's where a standard icon fits,
// otherwise the window's own small pictures (resources/icons).
#pragma once

#include <QtGui/QIcon>

namespace corvana {

// The icon of that name (as the command table gives it); a null icon for an unknown name.
QIcon IconoDeComando(const char* nombre);

}  // namespace corvana
