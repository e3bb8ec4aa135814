#include "r/console/r_data_sets.h"

#include <algorithm>

#include "core/services/progress_window.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

// The index of the package's data sets as "<name> = <title>" texts into L; an empty index
// gives none (paste would make one empty entry of it).
std::string ComandoIndiceDeDatos(const std::string& paquete) {
  return "L=local({d<-data(package=" + LiteralDeR(paquete) +
         ")$results;if(nrow(d)) paste(d[,3],\"=\",d[,4]) else character(0)})";
}

std::vector<std::string> LeerL(TRConnector& r) {
  if (r.intEvaluate("length(L)") <= 0) return {};
  return r.getStringVector("L");
}

}  // namespace

std::vector<std::string> LibreriasConDatos(TRConnector& r, TBarradeProgreso& progreso) {
  r.ENR("L=library()$results[,1]");
  const std::vector<std::string> paquetes = LeerL(r);
  progreso.setmax(static_cast<int>(paquetes.size()));
  progreso.Show();
  // One request for all packages; an unreadable index counts as empty and leaves it out.
  const std::vector<bool> conIndice =
      paquetes.empty() ? std::vector<bool>{}
                       : r.getBooleanVector(
                             "vapply(L,function(p) isTRUE(tryCatch(nrow(data(package=p)$results)>0,"
                             "error=function(e) FALSE)),logical(1),USE.NAMES=FALSE)");
  r.ENR("rm(L)");
  std::vector<std::string> conDatos;
  for (std::size_t i = 0; i < paquetes.size(); ++i) {
    if (i < conIndice.size() && conIndice[i]) conDatos.push_back(paquetes[i]);
    progreso.next();
  }
  progreso.cerrar();
  return conDatos;
}

std::vector<std::string> DataSetsDeLibreria(TRConnector& r, const std::string& paquete,
                                            TBarradeProgreso& progreso) {
  r.ENR(ComandoIndiceDeDatos(paquete));
  const std::vector<std::string> indice = LeerL(r);
  progreso.setmax(static_cast<int>(indice.size()));
  progreso.setposicion(0);
  progreso.Show();
  if (indice.empty()) {
    r.ENR("rm(L)");
    return {};
  }
  // The data set's name stands before the first "=" of its entry (a leading "=" passed
  // over). Whether each loads and becomes a data frame is asked in one request, loading
  // into a scratch environment, so that no copy is left in R's workspace.
  const std::vector<bool> cargan = r.getBooleanVector(
      "vapply(trimws(sub(\"=.*$\",\"\",sub(\"^=\",\"\",L))),function(n) "
      "isTRUE(tryCatch({e<-new.env();data(list=n,package=" +
      LiteralDeR(paquete) +
      ",envir=e);as.data.frame(get(n,envir=e));TRUE},error=function(e) FALSE)),logical(1),"
      "USE.NAMES=FALSE)");
  r.ENR("rm(L)");
  std::vector<std::string> entradas;
  for (std::size_t i = 0; i < indice.size(); ++i) {
    const std::string& elemento = indice[i];
    const std::size_t inicio = elemento.starts_with('=') ? 1 : 0;
    const std::string nombre = elemento.substr(inicio, elemento.find('=', inicio) - inicio);
    if (i < cargan.size() && cargan[i]) entradas.push_back(nombre + ", " + paquete);
    progreso.next();
  }
  return entradas;
}

EntradaDeDataSet PartirEntradaDeDataSet(const std::string& entrada) {
  const std::string texto = SacarEspacio(entrada);
  const std::size_t coma = texto.find(',');
  if (coma == std::string::npos) return {texto, {}};
  return {SacarEspacio(texto.substr(0, coma)), SacarEspacio(texto.substr(coma + 1))};
}

std::string ArchivoDeDataSet(const std::string& entrada) {
  const EntradaDeDataSet e = PartirEntradaDeDataSet(entrada);
  std::string nombre = e.datos + ".r&" + e.paquete;
  // Only the dots of the two names: the ".r&" one separates them.
  std::replace(nombre.begin(), nombre.begin() + static_cast<std::ptrdiff_t>(e.datos.size()), '.',
               '\x01');
  std::replace(nombre.begin() + static_cast<std::ptrdiff_t>(e.datos.size() + 3), nombre.end(), '.',
               '\x01');
  return nombre;
}

}  // namespace corvana
