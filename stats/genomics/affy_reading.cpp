/*
 * Has R compute expression values from CEL files and copies them into a new table. LeerArchivosCEL
 * is the entry point and turns program errors into a message and a false result. Inside it,
 * LeerCEL checks the packages, sends the file names and flags to R and runs justRMA, and
 * LlenarTablaCEL then opens the table and fetches the results. The two halves communicate through
 * R variables: MEG holds the expression set and gn the probe set names, so the order of the
 * commands matters.
 */
#include "stats/genomics/affy_reading.h"

#include <optional>
#include <string_view>

#include "core/constants.h"
#include "core/errors.h"
#include "core/platform/internet.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "r/r_bridge.h"
#include "stats/genomics/r_array_commands.h"
#include "stats/genomics/row_group_correlations.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

std::string VerdadDeRAffy(bool v) { return v ? "TRUE" : "FALSE"; }

// Steps 10 to 15: the new table, sized and labelled, filled cell by cell from R.
bool LlenarTablaCEL(const TOpcionesAffy& o, int n) {
  ServiciosDeVentanaPrincipal* ventana = CorvaMainForm();
  if (!ventana) return false;
  // AbrirTabla reports its result through the global lastdata. If that is null or unchanged, no
  // new table was opened, and going on would write into the table the user already had.
  TGrilla* anterior = lastdata;
  ventana->AbrirTabla(std::nullopt);
  if (!lastdata || lastdata == anterior) return false;
  TGrilla& tabla = *lastdata;
  NombrarTabla(tabla, "cels");

  // One column per file plus the names column: 3 files need 4 columns, with "GeneNames" in column
  // 1 and the files in columns 2 to 4.
  const int k = static_cast<int>(o.archivos.size());
  while (tabla.LeerNroCampos() < k + 1) tabla.AgregarColumna(tdIndefinido);
  tabla.GrabarEtiqueta(1, "GeneNames");
  for (int j = 1; j <= k; ++j)
    tabla.GrabarEtiqueta(j + 1, EtiquetaDeArchivoCEL(o.archivos[static_cast<std::size_t>(j - 1)]));
  if (tabla.LeerNroRegistros() < n) tabla.AgregarFilas(n - tabla.LeerNroRegistros());

  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::AffyImportando)));
  progreso.setmin(0);
  // Counts expression cells only: 3 files with 1000 probe sets make 3000 steps, and the names
  // column does not advance the bar.
  progreso.setmax(k * n);
  progreso.Show();
  const std::vector<std::string> nombres = LeerTextosDeR("gn");
  BorrarObjetoDeR("gn");
  // Bounded by both n and the length received, so a shorter answer from R leaves the remaining
  // cells unfilled instead of reading past the vector.
  for (int i = 1; i <= n && i <= static_cast<int>(nombres.size()); ++i)
    tabla.GrabarCelda(Row{i}, Col{1}, nombres[static_cast<std::size_t>(i - 1)]);
  for (int j = 1; j <= k; ++j) {
    // Fetches one array at a time. R counts columns from 1, so j serves directly as the matrix
    // column, while the table column is j + 1.
    const std::vector<double> valores =
        LeerRealesDeR("c(MEG@assayData$exprs[," + std::to_string(j) + "])");
    for (int i = 1; i <= n && i <= static_cast<int>(valores.size()); ++i) {
      tabla.GrabarCelda(Row{i}, Col{j + 1},
                        TextoExactoDeReal(valores[static_cast<std::size_t>(i - 1)]));
      progreso.next();
    }
  }
  progreso.cerrar();
  tabla.AjustarAnchoColumnas();
  tabla.Repaint();
  return true;
}

bool LeerCEL(const TOpcionesAffy& o) {
  // Only a warning: the read continues without a connection.
  if (!isInternetConnected())
    Ui().Advertencia(Formatear(Texto::AffySinInternet, std::string("\n"), std::string("\n")));
  if (!PaquetesDeRDisponibles({"affy", "AnnotationDbi"})) {
    Ui().Error(std::string(TextoDe(Texto::AgilentLibreriaNoCargada)));
    return false;
  }
  CargarScriptDeR("MA_functions.r");
  // The file names carry no folder, so R's working directory must be the chosen folder before they
  // are used.
  CorrerComandoR("setwd(" + RutaDeR(o.carpeta) + ")");
  PasarTextosAR("myCelFiles", o.archivos);
  Ui().Informacion(std::string(TextoDe(Texto::AffyVariosMinutos)));
  EnviarComandoR("cbMASKS2NA=" + VerdadDeRAffy(o.mascarasANA));
  EnviarComandoR("cbOUTLIERS2NA=" + VerdadDeRAffy(o.atipicosANA));
  // Annotation packages are not downloaded: a chip without one is described by the CDF file
  // beside the CEL files, when there is one. Without either justRMA gives its own error,
  // and there is nothing to read after it.
  CorrerComandoR("MA.cdfDeArchivo(myCelFiles)");
  // The result is tested here because everything below depends on MEG; after a failure, an MEG
  // left by an earlier read could otherwise be taken for the new one.
  if (!CorrerComandoR(
          "MEG<-justRMA(filenames=myCelFiles,rm.mask=cbMASKS2NA,rm.outliers=cbOUTLIERS2NA)"))
    return false;
  CorrerComandoR("gn<-featureNames(MEG)");
  const int n = LeerEnteroDeR("length(gn)");
  CorrerComandoR("rm(cbMASKS2NA,cbOUTLIERS2NA)");
  return LlenarTablaCEL(o, n);
}

}  // namespace

std::string EtiquetaDeArchivoCEL(const std::string& archivo) {
  // The first dot counts, not the last: "chip01.CEL" gives "chip01", and "a.b.CEL" gives "a".
  const std::size_t punto = archivo.find('.');
  return punto == std::string::npos ? std::string() : archivo.substr(0, punto);
}

bool LeerArchivosCEL(const TOpcionesAffy& o) {
  try {
    return LeerCEL(o);
  } catch (const ErrorCorvana& e) {
    Ui().Error(e.what());
    return false;
  }
}

}  // namespace corvana
