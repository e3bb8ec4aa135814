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
  std::vector<std::string> conDatos;
  for (const std::string& p : paquetes) {
    try {
      r.ENR(ComandoIndiceDeDatos(p));
      if (!LeerL(r).empty()) conDatos.push_back(p);
    } catch (const std::exception&) {  // an unreadable index leaves the package out
    }
    progreso.next();
  }
  r.ENR("rm(L)");
  progreso.cerrar();
  return conDatos;
}

std::vector<std::string> DataSetsDeLibreria(TRConnector& r, const std::string& paquete,
                                            TBarradeProgreso& progreso) {
  r.ENR(ComandoIndiceDeDatos(paquete));
  const std::vector<std::string> indice = LeerL(r);
  r.ENR("rm(L)");
  progreso.setmax(static_cast<int>(indice.size()));
  progreso.setposicion(0);
  progreso.Show();
  std::vector<std::string> entradas;
  for (const std::string& elemento : indice) {
    // The name stands before the first "=", a leading "=" passed over.
    const std::size_t inicio = elemento.starts_with('=') ? 1 : 0;
    const std::string nombre = elemento.substr(inicio, elemento.find('=', inicio) - inicio);
    const std::string literal = LiteralDeR(SacarEspacio(nombre));
    bool carga = false;
    try {
      r.ENR("data(list=" + literal + ",package=" + LiteralDeR(paquete) + ",envir=globalenv())");
      r.ENR("as.data.frame(get(" + literal + ",envir=globalenv()))");
      carga = true;
    } catch (const std::exception&) {  // a data set that does not load is left out
    }
    try {
      r.ENR("suppressWarnings(rm(list=" + literal + ",envir=globalenv()))");
    } catch (const std::exception&) {
    }
    if (carga) entradas.push_back(nombre + ", " + paquete);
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
