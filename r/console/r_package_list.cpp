/*
 * Drives R through commands and keeps the dialog's state in R's own variables, not in C++.
 * misrepositoriosseleccionados holds the chosen repositories, and milistadepaquetes holds the
 * matrix whose rows PaqueteDisponible refers to. A package can therefore be installed only after
 * LeerPaquetesDisponibles has filled the matrix, and LimpiarObjetosDelDialogoDePaquetes belongs at
 * the end, since it removes both. The functions that return lists give an empty one when a command
 * fails.
 */
#include "r/console/r_package_list.h"

#include <algorithm>

#include "core/platform/file_system.h"
#include "core/services/text_helpers.h"
#include "r/console/r_objects.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"

namespace corvana {

namespace {

// The positions of every repository of R's table, so that no index beyond it makes an NA
// repository.
const char* const kTodosLosRepositorios = "seq_len(nrow(tools:::.get_repositories()))";

// Reads a character vector and then removes its variable, so the helper names do not stay in the
// workspace. `variable` must be the name of an existing object, because it also goes into rm().
std::vector<std::string> NombresEn(TRConnector& r, const std::string& variable) {
  std::vector<std::string> nombres;
  if (r.intEvaluate("length(" + variable + ")") > 0) nombres = r.getStringVector(variable);
  r.ENR("rm(" + variable + ")");
  return nombres;
}

}  // namespace

std::vector<std::string> RepositoriosSeleccionadosAntes(TRConnector& r, LineasDeTexto* mensajes) {
  // The stored value is the list setRepositories() returns. As a data frame its row names are the
  // repository names, which is what the second command keeps.
  if (!EjecutarComandosR({"misrepositoriosseleccionadosnames=as.data.frame("
                          "misrepositoriosseleccionados)",
                          "misrepositoriosseleccionadosnames=rownames("
                          "misrepositoriosseleccionadosnames)"},
                         mensajes, nullptr, nullptr))
    return {};
  return NombresEn(r, "misrepositoriosseleccionadosnames");
}

std::vector<std::string> RepositoriosDisponibles(TRConnector& r, LineasDeTexto* mensajes) {
  const std::string todos = kTodosLosRepositorios;
  // setRepositories() returns the previous setting, not the new one. The first call selects
  // everything, and the second, with the same positions, returns that full selection.
  if (!EjecutarComandosR({"setRepositories(graphics=FALSE,ind=" + todos + ")",
                          "misrepositorios=setRepositories(graphics=FALSE,ind=" + todos + ")",
                          "misrepositoriosnames=as.data.frame(misrepositorios)",
                          "misrepositoriosnames=rownames(misrepositoriosnames)",
                          // Installs go to the repositories checked, not to all of them.
                          "if(exists(\"misrepositoriosseleccionados\")) "
                          "options(misrepositoriosseleccionados)"},
                         mensajes, nullptr, nullptr))
    return {};
  return NombresEn(r, "misrepositoriosnames");
}

void ElegirRepositoriosDelDialogo(const std::vector<int>& posiciones, LineasDeTexto* mensajes) {
  if (posiciones.empty()) return;
  const std::string v = VectorDePosiciones(posiciones);
  // Run twice for the same reason as in RepositoriosDisponibles: the second call's return value is
  // the choice made by the first.
  EjecutarComandosR({"setRepositories(ind=" + v + ")",
                     "misrepositoriosseleccionados=setRepositories(graphics =FALSE,ind=" + v + ")"},
                    mensajes, nullptr, nullptr);
}

std::vector<PaqueteDisponible> LeerPaquetesDisponibles(TRConnector& r, LineasDeTexto* mensajes) {
  if (!EjecutarComandoR("milistadepaquetes=available.packages()", mensajes, nullptr, nullptr))
    return {};
  const int n = r.intEvaluate("nrow(milistadepaquetes)");
  if (n <= 0) return {};
  if (!EjecutarComandoR("milistaabreviada=milistadepaquetes[,\"Package\"]", mensajes, nullptr,
                        nullptr))
    return {};
  const std::vector<std::string> nombres = NombresEn(r, "milistaabreviada");
  std::vector<PaqueteDisponible> paquetes;
  // The row is noted before sorting. With R's rows zoo, abc the result is abc with fila 2 and zoo
  // with fila 1, so each entry still points at its own row of the matrix.
  for (std::size_t i = 0; i < nombres.size(); ++i)
    paquetes.push_back({nombres[i], static_cast<int>(i) + 1});
  std::stable_sort(paquetes.begin(), paquetes.end(),
                   [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
  return paquetes;
}

int BuscarPaquetePorPrefijo(const std::vector<std::string>& nombres, const std::string& texto) {
  const std::string buscado = SacarEspacio(texto);
  if (buscado.empty() || nombres.empty()) return -1;
  const std::string minusculas = MinusculasLatinas(buscado);
  std::size_t desde = 0;
  // For "mass" in {"massive", "MASS", "mass2"} the search starts at "MASS", which does not begin
  // with "mass" in lower case, so the result is 2. Without "MASS" it would start at the top and
  // give 0.
  for (std::size_t i = 0; i < nombres.size(); ++i)
    if (MinusculasLatinas(nombres[i]) == minusculas) {
      desde = i;
      break;
    }
  for (std::size_t i = desde; i < nombres.size(); ++i)
    if (nombres[i].starts_with(buscado)) return static_cast<int>(i);
  return -1;
}

bool InstalarPaqueteDisponible(const PaqueteDisponible& paquete, LineasDeTexto* mensajes) {
  // R gets the matrix cell, not the name, so milistadepaquetes must still be the matrix this row
  // was read from.
  const std::vector<std::string> avisos = InstalarEnLaBibliotecaDeUsuario(
      "milistadepaquetes[" + std::to_string(paquete.fila) + ",\"Package\"]");
  if (mensajes)
    for (const std::string& a : avisos) mensajes->Agregar(a);
  return fs::Existe(fs::ConSeparador(BibliotecaDeUsuarioDeR()) + paquete.nombre + "/DESCRIPTION");
}

void LimpiarObjetosDelDialogoDePaquetes(TRConnector& r) {
  // rm() warns about objects that do not exist, as when the dialog closes before loading packages;
  // suppressWarnings keeps that quiet.
  r.ENR(
      "suppressWarnings(rm(list=c(\"misrepositorios\",\"misrepositoriosseleccionados\","
      "\"milistadepaquetes\"),envir=globalenv()))");
}

}  // namespace corvana
