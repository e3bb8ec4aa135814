// How the X page's category list draws its rows: 15 pixels high, each category with its
// packed dates written as dates.
#pragma once

class QListWidget;

namespace corvana {

void PrepararListaDeCategorias(QListWidget& lista);

}  // namespace corvana
