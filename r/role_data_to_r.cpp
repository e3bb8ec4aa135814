// The roles of an analysis as the data frames R-based analyses expect, always for the
// records of the operator's active partition.
#include <set>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "r/data_to_r.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A table needs more records than this for the progress window to show; the count is that of the
// whole table, not of the active partition.
constexpr int kFilasConProgreso = 3000;

// The table column of every entry of the list.
std::set<int> ColumnasDe(const TOperGen& operador, const ListaDeRol& lista) {
  // The set sorts the columns and drops repeats: entries for columns 7, 3 and 7 give 3 and 7.
  std::set<int> columnas;
  for (int i = 0; i < lista.Count(); ++i)
    columnas.insert(operador.indice_en_fuente_datos_del_elemento_lista(lista, i));
  return columnas;
}

// The visible columns of the table, in table order, that one of the lists names.
TVectorEntero Columnas(const TOperGen& operador, const TGrilla& t,
                       std::initializer_list<const ListaDeRol*> listas) {
  // A column that several lists name is kept once. Numbers outside 1 to LeerNroCampos() are
  // dropped before getvisible is asked about them.
  std::set<int> elegidas;
  for (const ListaDeRol* lista : listas) elegidas.merge(ColumnasDe(operador, *lista));
  TVectorEntero columnas;
  for (const int j : elegidas)
    if (j >= 1 && j <= t.LeerNroCampos() && t.getvisible(j))
      columnas.Setvalue(columnas.Count() + 1, j);
  return columnas;
}

// Stops a transfer with an error before anything is sent to R when the operator has no table.
TGrilla& Tabla(const TOperGen& operador) {
  if (!operador.FuenteDatos()) throw ErrorCorvana("The analysis has no table");
  return *operador.FuenteDatos();
}

}  // namespace

// Sends each role as a data frame of its own, so a column used in two roles goes into both. The
// partition key and folder variables go along, and the caller must have made the wanted partition
// active first.
void PasarDatosYXZWP(TOperGen& operador) {
  TGrilla& tabla = Tabla(operador);
  TRConnector& r = ConectorDeR();
  struct Rol {
    const ListaDeRol* lista;
    const char* nombre;
    bool factores;
  };
  // The last value marks the roles whose columns all go to R as factors: MyX and MyLabels.
  const Rol roles[] = {{&operador.ListaY, "MyY", false}, {&operador.ListaX, "MyX", true},
                       {&operador.ListaZ, "MyZ", false}, {&operador.ListaF, "MyF", false},
                       {&operador.ListaW, "MyW", false}, {&operador.ListaC, "MyColor", false},
                       {&operador.ListaS, "MyS", false}, {&operador.ListaL, "MyLabels", true}};

  TBarradeProgreso progreso;
  progreso.setmax(static_cast<int>(std::size(roles)));
  if (tabla.LeerNroRegistros() > kFilasConProgreso) {
    progreso.setCaption(Formatear(Texto::TransfiriendoDatosAR, tabla.FNombreTabla));
    progreso.Show();
  }
  // c() is NULL in R. Clearing all eight names first keeps a role that is empty now from showing
  // the data of an earlier analysis or partition.
  for (const char* nombre : {"MyY", "MyX", "MyZ", "MyF", "MyW", "MyS", "MyColor", "MyLabels"})
    r.ENR(std::string(nombre) + "<-c()");
  r.ENR("MyPartition<-" + LiteralDeR(operador.ClaveActiva()));
  r.ENR(std::string("is.LastPartition<-") +
        (operador.UltimaClave(operador.ClaveActiva()) ? "TRUE" : "FALSE"));

  for (std::size_t k = 0; k < std::size(roles); ++k) {
    const Rol& rol = roles[k];
    if (rol.lista->Count() > 0) {
      const TVectorEntero columnas = Columnas(operador, tabla, {rol.lista});
      // One flag per column, counted from 1 like the columns; roles without factors pass a null
      // pointer instead.
      TVectorEntero factores;
      if (rol.factores)
        for (int c = 1; c <= columnas.Count(); ++c) factores.Setvalue(c, 1);
      pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas,
                                  rol.factores ? &factores : nullptr, rol.nombre);
    }
    // Empty roles advance the bar too, so it reaches its maximum of eight.
    progreso.setposicion(static_cast<int>(k) + 1);
  }

  const std::string programa = WinPathToRPath(DefaultPath);
  r.ENR("myRSourcesDirectory=" + LiteralDeR(programa + "RSources/"));
  r.ENR("myTemporaryDirectory=" + LiteralDeR(WinPathToRPath(RUTATEMPORAL)));
  r.ENR("myResourcesDirectory=" + LiteralDeR(programa + "recursos/"));
  r.ENR("myErrorReportFileName=" + LiteralDeR(programa + "recursos/reporterror.pdf"));
  progreso.Hide();
}

// Sends the Y, X, Z and F columns as one data frame in table order, not grouped by role. With Y in
// column 5, X in 2 and Z in 3, the columns are 2, 3, 5 and the factor flags 1, 0, 0.
void PasarTablaDeDatosA_R(TOperGen& operador, const std::string& nombreR) {
  TGrilla& tabla = Tabla(operador);
  const TVectorEntero columnas = Columnas(
      operador, tabla, {&operador.ListaY, &operador.ListaX, &operador.ListaZ, &operador.ListaF});
  const std::set<int> x = ColumnasDe(operador, operador.ListaX);
  TVectorEntero factores;
  // Membership in ListaX alone decides the flag, so a column that is also in another role still
  // becomes a factor.
  for (int c = 1; c <= columnas.Count(); ++c)
    factores.Setvalue(c, x.contains(columnas.Getvalue(c)) ? 1 : 0);
  pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas, &factores, nombreR);
}

// Sends only the Y columns, none marked as a factor, under the name the caller chooses.
void PasarDatosY_a_R(TOperGen& operador, const std::string& nombreR) {
  TGrilla& tabla = Tabla(operador);
  const TVectorEntero columnas = Columnas(operador, tabla, {&operador.ListaY});
  pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas, nullptr, nombreR);
}

}  // namespace corvana
