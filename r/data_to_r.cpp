#include "r/data_to_r.h"

#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/matrix.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/r_names.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/r.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// "x[,k]=f(x[,k])": column k of the data frame x replaced by f of itself.
std::string Reemplazo(const std::string& x, std::size_t k, const std::string& funcion,
                      const std::string& argumentos = {}) {
  const std::string columna = x + "[," + std::to_string(k) + "]";
  std::string codigo = columna;
  codigo += '=';
  codigo += funcion;
  codigo += '(';
  codigo += columna;
  codigo += argumentos;
  codigo += ')';
  return codigo;
}

int FilasActivas(const TGrilla& t) {
  int n = 0;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i)
    if (t.GetFilaSeleccionada(i)) ++n;
  return n;
}

}  // namespace

void pasarcontenidodeunagrillaaR(TGrilla& tabla, const TVectorEntero* filas,
                                 const TVectorEntero* columnas, const TVectorEntero* factores,
                                 const std::string& nombreR) {
  const int n = filas ? filas->Count() : FilasActivas(tabla);
  const int m = tabla.LeerNroCampos();
  // The listed columns that reach the data frame, with their place in the list (from 1).
  std::vector<std::pair<int, int>> visibles;
  const int listadas = columnas ? columnas->Count() : m;
  for (int k = 1; k <= listadas; ++k) {
    const int j = columnas ? columnas->Getvalue(k) : k;
    if (j >= 1 && j <= m && tabla.getvisible(j)) visibles.emplace_back(j, k);
  }
  if (visibles.empty()) return;

  TRConnector& r = ConectorDeR();
  const std::string nombre = Rname(nombreR);
  std::string archivo = ArchivoDeTransferencia(tabla.FNombreTabla);
  if (archivo == RUTATEMPORAL) archivo = ArchivoDeTransferencia(nombre);
  tabla.ExportarComoTextoParaR(archivo, filas, columnas);

  r.ENR("misclases=c()");
  for (const auto& [j, k] : visibles) {
    const char* clase = tabla.LeerTipoDato(j) == tdCategoria ? "factor" : "numeric";
    r.ENR(std::string("misclases=c(misclases,\"") + clase + "\")");
  }
  {
    CursorOcupadoGuard reloj;
    r.ENR(LecturaDeTabla(nombre, archivo, true, n));
    for (std::size_t p = 0; p < visibles.size(); ++p) {
      if (tabla.LeerTipoDato(visibles[p].first) != tdfecha) continue;
      r.ENR(Reemplazo(nombre, p + 1, "as.Date", ",origin=\"30-12-1899\",format=\"%d-%m-%Y\""));
    }
    r.ENR("rm(misclases)");
    fs::EliminarArchivo(archivo);
  }

  if (!factores) return;
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::DandoFormatoAlDataFrame, tabla.FNombreTabla));
  progreso.setmax(listadas);
  progreso.Show();
  // The place in the data frame is the place among the visible listed columns.
  for (std::size_t p = 0; p < visibles.size(); ++p) {
    const auto [j, k] = visibles[p];
    const bool marcada = k <= factores->Count() && factores->Getvalue(k) > 0;
    if (marcada || tabla.LeerTipoDato(j) == tdCategoria)
      r.ENR(Reemplazo(nombre, p + 1, "as.factor"));
    progreso.setposicion(k);
  }
  progreso.cerrar();
}

std::string CargarTabla_R(TGrilla& tabla) {
  std::string nombre = Rname(tabla.FNombreTabla);
  pasarcontenidodeunagrillaaR(tabla, nullptr, nullptr, nullptr, nombre);
  return nombre;
}

void pasarMatrizCorvanaAR(const Tmatriz& matriz, const std::string& nombreR) {
  TRConnector& r = ConectorDeR();
  const std::string nombre = Rname(nombreR);
  const std::string archivo = ArchivoDeTransferencia(nombre);
  const int filas = matriz.GetRows();
  const int columnas = matriz.GetColumns();

  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::TransfiriendoDatosAR, nombre));
  progreso.setmax(filas);
  progreso.Show();
  std::string texto;
  for (int i = 1; i <= filas; ++i) {
    std::string linea;
    for (int j = 1; j <= columnas; ++j) {
      const double x = matriz.Getvalue(i, j);
      linea += EsValido(x) ? RtlFormat::EscribirGeneral(x, currentdecimalseparator) : "NA";
      if (j < columnas) linea += '\t';
    }
    texto += SacarEspacio(linea) + "\r\n";
    progreso.setposicion(i);
  }
  progreso.cerrar();
  if (!EscribirArchivoAtomico(archivo, texto))
    throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");

  r.ENR("misclases=rep(\"numeric\"," + std::to_string(columnas) + ")");
  r.ENR(LecturaDeTabla(nombre, archivo, false, filas));
  r.ENR("rm(misclases)");
  fs::EliminarArchivo(archivo);
}

}  // namespace corvana
