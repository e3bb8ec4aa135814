// The roles of an analysis as the data frames R-based analyses expect, always for the
// records of the operator's active partition.
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "r/data_to_r.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

constexpr int kFilasConProgreso = 3000;

bool EnLista(const ListaDeRol& lista, const std::string& etiqueta) {
  for (int i = 0; i < lista.Count(); ++i)
    if (MismaEtiqueta(lista.Strings(i), etiqueta)) return true;
  return false;
}

// The visible columns of the table, in table order, whose label is in one of the lists.
TVectorEntero Columnas(const TGrilla& t, std::initializer_list<const ListaDeRol*> listas) {
  TVectorEntero columnas;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) {
    if (!t.getvisible(j)) continue;
    for (const ListaDeRol* lista : listas)
      if (EnLista(*lista, t.LeerEtiqueta(j))) {
        columnas.Setvalue(columnas.Count() + 1, j);
        break;
      }
  }
  return columnas;
}

TGrilla& Tabla(const TOperGen& operador) {
  if (!operador.FuenteDatos()) throw ErrorCorvana("The analysis has no table");
  return *operador.FuenteDatos();
}

}  // namespace

void PasarDatosYXZWP(TOperGen& operador) {
  TGrilla& tabla = Tabla(operador);
  TRConnector& r = ConectorDeR();
  struct Rol {
    const ListaDeRol* lista;
    const char* nombre;
    bool factores;
  };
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
  for (const char* nombre : {"MyY", "MyX", "MyZ", "MyF", "MyW", "MyS", "MyColor", "MyLabels"})
    r.ENR(std::string(nombre) + "<-c()");
  r.ENR("MyPartition<-" + LiteralDeR(operador.ClaveActiva()));
  r.ENR(std::string("is.LastPartition<-") +
        (operador.UltimaClave(operador.ClaveActiva()) ? "TRUE" : "FALSE"));

  for (std::size_t k = 0; k < std::size(roles); ++k) {
    const Rol& rol = roles[k];
    if (rol.lista->Count() > 0) {
      const TVectorEntero columnas = Columnas(tabla, {rol.lista});
      TVectorEntero factores;
      if (rol.factores)
        for (int c = 1; c <= columnas.Count(); ++c) factores.Setvalue(c, 1);
      pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas,
                                  rol.factores ? &factores : nullptr, rol.nombre);
    }
    progreso.setposicion(static_cast<int>(k) + 1);
  }

  const std::string programa = WinPathToRPath(DefaultPath);
  r.ENR("myRSourcesDirectory=" + LiteralDeR(programa + "RSources/"));
  r.ENR("myTemporaryDirectory=" + LiteralDeR(WinPathToRPath(RUTATEMPORAL)));
  r.ENR("myResourcesDirectory=" + LiteralDeR(programa + "recursos/"));
  r.ENR("myErrorReportFileName=" + LiteralDeR(programa + "recursos/reporterror.pdf"));
  progreso.Hide();
}

void PasarTablaDeDatosA_R(TOperGen& operador, const std::string& nombreR) {
  TGrilla& tabla = Tabla(operador);
  const TVectorEntero columnas =
      Columnas(tabla, {&operador.ListaY, &operador.ListaX, &operador.ListaZ, &operador.ListaF});
  TVectorEntero factores;
  for (int c = 1; c <= columnas.Count(); ++c)
    factores.Setvalue(c, EnLista(operador.ListaX, tabla.LeerEtiqueta(columnas.Getvalue(c))));
  pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas, &factores, nombreR);
}

void PasarDatosY_a_R(TOperGen& operador, const std::string& nombreR) {
  TGrilla& tabla = Tabla(operador);
  const TVectorEntero columnas = Columnas(tabla, {&operador.ListaY});
  pasarcontenidodeunagrillaaR(tabla, &operador.RegistrosDe, &columnas, nullptr, nombreR);
}

}  // namespace corvana
