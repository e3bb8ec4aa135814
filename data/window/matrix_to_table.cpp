#include "data/window/matrix_to_table.h"

#include <algorithm>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/window/column_filler.h"
#include "data/window/window_table.h"
#include "texts/shared.h"

namespace corvana {

void mostrarmatriz(TGrilla& MiGrilla, const TStatMatrix& M, const std::string& nombretabla,
                   const std::string& CriteriosdeClasificacion,
                   const std::vector<std::string>* NombredeColumnas, bool agregar) {
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.Setmin2(0);
  progreso.setCaption(Formatear(Texto::InicializandoTabla, nombretabla));
  progreso.setposicion(0);

  if (TablaDeVentana* ventana = VentanaDeTabla(&MiGrilla)) ventana->FijarCaption(nombretabla);
  MiGrilla.FFileName = nombretabla;
  MiGrilla.Setextensionpordefecto(".CDB2");

  const int columnas = M.GetColumns();
  const int R = M.GetRows();
  progreso.setmax(columnas);
  const auto asegurarColumnas = [&MiGrilla](int n) {
    for (int j = MiGrilla.LeerNroCampos() + 1; j <= n; ++j) MiGrilla.AsignarColumna(j);
  };
  if (NombredeColumnas)
    for (std::size_t k = 0; k < NombredeColumnas->size(); ++k) {
      const int j = static_cast<int>(k) + 1;
      asegurarColumnas(j);
      MiGrilla.GrabarEtiqueta(j, (*NombredeColumnas)[k]);
    }
  asegurarColumnas(columnas + 1);

  int primera = 1;
  if (agregar) {
    primera = MiGrilla.LeerNroRegistros() + 1;
    MiGrilla.AgregarFilas(R);
  } else if (MiGrilla.LeerNroRegistros() < R) {
    MiGrilla.AgregarFilas(R - MiGrilla.LeerNroRegistros());
  }
  const int ultima = primera + R - 1;

  progreso.Show();
  MiGrilla.GrabarTipoDato(1, tdCategoria);
  for (int i = primera; i <= ultima; ++i)
    MiGrilla.grabarceldadirecta(Row(i), Col(1), CriteriosdeClasificacion);
  for (int c = 1; c <= columnas; ++c) {
    MiGrilla.GrabarTipoDato(c + 1, tdReal);
    for (int i = 1; i <= R; ++i) {
      const double x = M.Getvalue(i, c);
      MiGrilla.grabarceldadirecta(Row(primera + i - 1), Col(c + 1),
                                  x > MissingValue ? TextoDeRelleno(x) : std::string());
    }
  }
  progreso.next();
  progreso.cerrar();
  MiGrilla.AjustarAnchoColumnas();
}

}  // namespace corvana
