#include "r/r_data_set.h"

#include <algorithm>

#include "core/errors.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/services/r_names.h"
#include "core/services/r_number_literals.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"
#include "data/window/window_table.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string ParteDeNombre(std::string parte) {
  std::replace(parte.begin(), parte.end(), '\x01', '.');
  return SacarEspacio(parte);
}

}  // namespace

NombreDeRDataSet PartirNombreDeRDataSet(const std::string& FileName) {
  const std::size_t inicio = FileName.starts_with('.') ? 1 : 0;
  const std::size_t punto = std::min(FileName.find('.', inicio), FileName.size());
  NombreDeRDataSet nombre{ParteDeNombre(FileName.substr(inicio, punto - inicio)), {}};
  const std::size_t y = FileName.find('&', punto);
  if (y != std::string::npos) {
    const std::size_t fin = std::min(FileName.find('&', y + 1), FileName.size());
    nombre.paquete = ParteDeNombre(FileName.substr(y + 1, fin - y - 1));
  }
  return nombre;
}

int LeerRDataSet(TGrilla& tabla, const std::string& FileName) {
  // Both names come from a file name (command line, a second start, a dropped file) and
  // end up in R code: only plain R names, and those as literals where R takes a text.
  const NombreDeRDataSet nombre = PartirNombreDeRDataSet(FileName);
  if (!EsNombreSintacticoDeR(nombre.datos) || !EsNombreSintacticoDeR(nombre.paquete)) return 3;
  const std::string& D = nombre.datos;
  TRConnector& r = ConectorDeR();
  r.ENR("data(list = " + LiteralDeR(D) + ", package = " + LiteralDeR(nombre.paquete) + ")");
  r.ENR(D + "<-as.data.frame(" + D + ")");

  TablaDeVentana* ventana = VentanaDeTabla(&tabla);
  if (ventana) ventana->SetFileName(D);

  r.ENR("cn=colnames(" + D + ")");
  const int C = r.intEvaluate("length(cn)");
  const int N = r.intEvaluate("dim(" + D + ")[1]");
  const std::vector<std::string> nombres =
      C == 1 ? std::vector<std::string>{r.stringEvaluate("cn[1]")} : r.getStringVector("cn");
  r.ENR("rm(cn)");
  // A table has at least one column.
  if (C < 1) throw ErrorCorvana("The data set " + D + " has no columns");

  TBarradeProgreso barradeprogreso;
  tabla.GrabarNroRegistros(N);
  tabla.GrabarNroCampos(C);
  for (int j = 1; j <= C; ++j) {
    tabla.AsignarColumna(j);
    if (static_cast<std::size_t>(j) <= nombres.size())
      tabla.GrabarEtiqueta(j, nombres[static_cast<std::size_t>(j - 1)]);
  }
  barradeprogreso.setmin(0);
  barradeprogreso.setmax(C);
  barradeprogreso.setCaption(Formatear(Texto::AbriendoTablaDeTamanio,
                                       ventana ? ventana->Caption() : tabla.FNombreTabla,
                                       std::to_string(N), std::to_string(C)));
  barradeprogreso.Show();

  for (int j = 1; j <= C; ++j) {
    // By position: the same values as by label, and no label text inside the R code.
    const std::string columna = D + "[[" + std::to_string(j) + "]]";
    // 1 numbers, 2 texts (a factor's levels or characters), 0 anything else (dates, logicals).
    const int clase = r.intEvaluate(
        Formatear("if (is.numeric(%s)) 1L else if (is.factor(%s) || is.character(%s)) 2L else 0L",
                  columna, columna, columna));
    const bool numerica = clase == 1;
    // Texts are categories from the start, so that none of them ("3,5", "10/05/20") types
    // the column as numbers or dates.
    if (clase == 2) tabla.GrabarTipoDato(j, tdCategoria);
    r.ENR("VC=as.character(" + columna + ")");
    const std::vector<std::string> valores = r.getStringVector("VC");
    r.ENR("rm(VC)");
    const int filas = std::min(N, static_cast<int>(valores.size()));
    for (int i = 1; i <= filas; ++i) {
      const std::string& valor = valores[static_cast<std::size_t>(i - 1)];
      // A number written with the other decimal separator is stored in the program's form;
      // R's infinities and NaN are no numbers here, so they are left empty like its NA.
      if (!numerica)
        tabla.GrabarCelda(Row{i}, Col{j}, valor);
      else if (!EsNoFinitoDeR(valor))
        tabla.GrabarCelda(Row{i}, Col{j}, convertirnumeromalescrito(valor));
    }
    barradeprogreso.next();
  }
  barradeprogreso.Hide();
  return 1;
}

void RegistrarLectorDeRDataSet() { FormatosRegistrados().LeerRDataSet = LeerRDataSet; }

}  // namespace corvana
