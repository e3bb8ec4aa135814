// The R code behind the R script window's object and package lists: the filter tabs, showing,
// renaming, deleting and transferring an object, workspaces, the package lists and R's help.
// Every object, package, help and path name reaches R as a string literal, never as code.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TRConnector;

// The object of R's global environment named so: get(<literal>, envir=globalenv()).
std::string ObjetoGlobalDeR(const std::string& nombre);

// The number of filter tabs ("Todos", "func", "!func", "Datos", "Modelos", "Listas").
inline constexpr int kPestanasDeFiltro = 6;

// The names, in order, whose object passes the test of the tab (1 to 5; 0 passes all),
// asked in one request whatever the number of names. An object whose test fails in R does
// not pass.
std::vector<std::string> FiltrarObjetos(TRConnector& r, const std::vector<std::string>& nombres,
                                        int pestana);

// What a double click shows: the capture command into the results file and the title line.
struct MuestraDeObjeto {
  std::string comando;
  std::string titulo;
};
// The first 100 rows of a matrix or data frame, head() of a plain list of more than 50
// elements, print() of a shorter one, anything else as R prints it.
MuestraDeObjeto PrepararMuestraDeObjeto(TRConnector& r, const std::string& nombre,
                                        const std::string& resultados);

// assign(<new>, get(<old>)) in the global environment, the command a rename runs.
std::string ComandoCopiarObjeto(const std::string& nuevo, const std::string& viejo);
// rm(list=<name>, envir=globalenv()).
std::string ComandoBorrarObjeto(const std::string& nombre);

// The selected names for the clipboard: one name alone, several one per line.
std::string TextoDeNombres(const std::vector<std::string>& nombres);

// Whether the object can become a table (a data frame, matrix, vector or factor); an R
// failure counts as no.
bool ObjetoTransferible(TRConnector& r, const std::string& nombre);

// Fills the active table (a new empty one) with the object. A data frame whose row names are
// not 1 to n goes through the copy "." + name, which gets the row names as a first column
// labelled "RowNames" and is removed afterwards.
void TransferirObjetoATabla(TRConnector& r, const std::string& nombre);

// load(<path>, envir=globalenv()) and save.image(<path>), the path written with "/".
std::string ComandoCargarEspacioDeTrabajo(const std::string& ruta);
std::string ComandoGuardarEspacioDeTrabajo(const std::string& ruta);

// The loaded namespaces and the installed packages, both sorted.
struct ListasDePaquetes {
  std::vector<std::string> cargados;
  std::vector<std::string> instalados;
};
ListasDePaquetes LeerListasDePaquetes(TRConnector& r);

// library(<name>, character.only=TRUE).
std::string ComandoCargarPaquete(const std::string& paquete);

// The help commands: R's page of a topic, its help search and its site search, printed as
// plain text into the results file (R's pager is an R function here: no terminal).
enum class PedidoDeAyuda { Pagina, Busqueda, Sitio };
std::string ComandoDeAyuda(PedidoDeAyuda pedido, const std::string& tema,
                           const std::string& resultados);

// The arguments of a function as dput() writes them, into the results file.
std::string ComandoArgumentosDeFuncion(const std::string& funcion, const std::string& resultados);

// The https mirrors R lists without the network, and the command that makes one R's CRAN.
std::vector<std::string> EspejosDeCran(TRConnector& r);
std::string ComandoFijarEspejoCran(const std::string& direccion);

// R's repository table (names in order) and the repositories of R's "repos" option.
std::vector<std::string> RepositoriosDeR(TRConnector& r);
std::vector<std::string> RepositoriosElegidos(TRConnector& r);
// setRepositories(ind=c(...)) with 1-based positions of R's table.
std::string ComandoFijarRepositorios(const std::vector<int>& posiciones);
// c(i,j,...) of the positions.
std::string VectorDePosiciones(const std::vector<int>& posiciones);

// The packages of the user's library that have a newer version in the repositories.
std::vector<std::string> PaquetesDesactualizados(TRConnector& r);

}  // namespace corvana
