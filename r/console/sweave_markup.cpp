#include "r/console/sweave_markup.h"

namespace corvana {

namespace {

std::string Orden(const char* nombre, const std::string& seleccion) {
  return std::string("\\") + nombre + "{" + seleccion + "}";
}

}  // namespace

std::string TextoDeMarca(int tag, const std::string& seleccion) {
  switch (tag) {
    case 0:
      return Orden("Sexpr", seleccion);
    case 1:
      return Orden("textit", seleccion);
    case 2:
      return Orden("textbf", seleccion);
    case 3:
      return "$" + seleccion + "$";
    case 4:
      // The empty line between the chunk's header and its end takes the code.
      return "<<echo=FALSE>>=\n\n@\n\n";
    case 5:
      return "\\begin{figure}[ht]\n\\centering\n<<echo=FALSE,fig=TRUE>>=\n\n@\n"
             "\\caption{}\\label{}\n\\end{figure}\n";
    case 6:
      return Orden("cite", seleccion);
    default:
      return seleccion;
  }
}

}  // namespace corvana
