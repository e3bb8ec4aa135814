// The variable selector without a window: which column types each role admits and what a
// refusal does, one-variable roles, returning, the reset for another table, the carry-over
// of a selection to the table's current columns, the consistency check of Y and Z, hidden
// roles, "Aceptar" with required roles empty, and the available list's count, order and
// colours.
#include "analysis/variable_selector.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include <algorithm>
#include <functional>

#include "analysis/analysis_operator.h"
#include "core/services/color_blend.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace variable_selector_test {

using Textos = std::vector<std::string>;

// Shows itself by the steps of the dialog, with the user's actions scripted.
class SelectorSinVentana final : public TSelvar {
 public:
  int Mostrar() override {
    ++mostrado;
    PrepararMostrar();
    AlMostrarse();
    if (usuario) usuario(*this);
    return respuesta;
  }
  std::function<void(SelectorSinVentana&)> usuario;
  int respuesta = ResultadoAceptar;
  int mostrado = 0;
};

void Seleccionar(TSelvar& s, const Textos& etiquetas) {
  s.ListaVar.clearSelection();
  for (int i = 0; i < s.ListaVar.count(); ++i)
    if (std::ranges::find(etiquetas, s.ListaVar.Texto(i)) != etiquetas.end())
      s.ListaVar.Setselected(i, true);
  s.ClickEnListaVar();
}

std::string Mensaje(const std::string& variable, const std::string& tipo) {
  return "La variable \"" + variable + "\" es de tipo \"" + tipo +
         "\",\rpor ello, no es admisible en este campo";
}

// Six columns, one of each type and a hidden one: Entero (integer), Real, Grupo (category),
// Dia (date), Nada (undefined), Oculta (hidden real).
struct Tabla {
  explicit Tabla(const Textos& etiquetas = {"Entero", "Real", "Grupo", "Dia", "Nada", "Oculta"})
      : t(static_cast<int>(etiquetas.size()), 3) {
    const TTipoDato tipos[] = {tdEntero, tdReal, tdCategoria, tdfecha, tdIndefinido, tdReal};
    for (int j = 1; j <= static_cast<int>(etiquetas.size()); ++j) {
      t->GrabarEtiqueta(j, etiquetas[static_cast<std::size_t>(j - 1)]);
      t->GrabarTipoDato(j, tipos[(j - 1) % 6]);
    }
    if (etiquetas.size() >= 6) t->SetVisible(6, false);
  }
  prueba::TablaDePrueba t;
};

class Selector : public ::testing::Test {
 protected:
  Selector() {
    lastdata = a.t.tabla.get();
    s.BtnResetClick();
  }
  ~Selector() override { lastdata = nullptr; }
  Textos Disponibles() const { return s.ListaVar.items(); }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  Tabla a;
  SelectorSinVentana s;
};

TEST_F(Selector, ElReinicioListaLasColumnasVisiblesDesdeCaso) {
  EXPECT_EQ(s.myFDatos, a.t.tabla.get());
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Entero", "Real", "Grupo", "Dia", "Nada"}));
  EXPECT_EQ(s.ListaVar.LeerCodigo(0), 0);
  EXPECT_EQ(s.ListaVar.LeerDescripcion(0), "C0");
  EXPECT_EQ(s.ListaVar.LeerCodigo(3), 3);
  EXPECT_EQ(s.ListaVar.LeerDescripcion(3), "C3");
  EXPECT_EQ(s.ContadorDeVariables, "6(0)");
  EXPECT_TRUE(s.modificado());

  Seleccionar(s, {"Real", "Dia"});
  EXPECT_EQ(s.ContadorDeVariables, "6(2)");
  EXPECT_EQ(s.ListaSeleccion.items(), (Textos{"Real", "Dia"}));
}

// Every role offered all five typed columns at once, under its flags.
TEST_F(Selector, CadaRolAdmiteSusTipos) {
  struct Caso {
    const char* nombre;
    TCajaDeRol rol;
    std::function<void(TSelvar&)> opciones;
    Textos admitidas;
    Textos mensajes;
  };
  const auto ninguna = [](TSelvar&) {};
  const Textos todas{"Entero", "Real", "Grupo", "Dia", "Nada"};
  const Caso casos[] = {
      {"Y aceptando categorías",
       TCajaDeRol::Y,
       [](TSelvar& x) { x.YaceptaClasificatorias = true; },
       {"Entero", "Real", "Grupo"},
       {Mensaje("Dia", "Fecha"), Mensaje("Nada", "Indefinido")}},
      {"Y con fechas",
       TCajaDeRol::Y,
       [](TSelvar& x) { x.YaceptaClasificatorias = x.YAceptaFechas = true; },
       {"Entero", "Real", "Grupo", "Dia"},
       {Mensaje("Nada", "Indefinido")}},
      {"Y sin categorías",
       TCajaDeRol::Y,
       ninguna,
       {"Entero", "Real"},
       {Mensaje("Grupo", "Categoría"), Mensaje("Dia", "Fecha"), Mensaje("Nada", "Indefinido")}},
      {"Y solo clasificatorias",
       TCajaDeRol::Y,
       [](TSelvar& x) {
         x.YSoloAceptaClasificatorias = x.YaceptaClasificatorias = x.YAceptaFechas = true;
       },
       {"Entero", "Grupo"},
       {Mensaje("Real", "Numérico"), Mensaje("Dia", "Fecha"), Mensaje("Nada", "Indefinido")}},
      {"X", TCajaDeRol::X, ninguna, {"Entero", "Real", "Grupo", "Dia"}, {}},
      {"Z", TCajaDeRol::Z, ninguna, {"Entero", "Real", "Dia"}, {}},
      {"Z con categorías",
       TCajaDeRol::Z,
       [](TSelvar& x) { x.ZaceptaClasificatorias = true; },
       {"Entero", "Real", "Grupo", "Dia"},
       {}},
      {"Color", TCajaDeRol::Color, ninguna, todas, {}},
      {"By", TCajaDeRol::By, ninguna, todas, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    s.BtnResetClick();
    ui.ui.mensajes.clear();
    s.YaceptaClasificatorias = s.YAceptaFechas = s.YSoloAceptaClasificatorias = false;
    s.ZaceptaClasificatorias = false;
    c.opciones(s);
    s.Setmodificado(false);
    Seleccionar(s, todas);
    s.Pasar(c.rol);

    EXPECT_EQ(s.ListaDe(c.rol).items(), c.admitidas);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
    for (const auto& m : ui.ui.mensajes) EXPECT_EQ(m.tipo, TipoMensaje::Informacion);
    EXPECT_TRUE(s.modificado());
    // The refused variables are still available, after Caso, in their order.
    Textos esperadas{"Caso"};
    for (const std::string& v : todas)
      if (std::ranges::find(c.admitidas, v) == c.admitidas.end()) esperadas.push_back(v);
    EXPECT_EQ(Disponibles(), esperadas);
    // The moved items keep their column's index and name.
    const TListaCod& lista = s.ListaDe(c.rol);
    ASSERT_GT(lista.count(), 0);
    EXPECT_EQ(lista.LeerCodigo(0), 1);
    EXPECT_EQ(lista.LeerDescripcion(0), "C1");
    // With an empty filter nothing stays selected.
    EXPECT_EQ(s.ListaVar.getSelCount(), 0);
    EXPECT_EQ(s.ListaSeleccion.count(), 0);
  }
}

// W, F, size and label take one variable: the first admissible one of the selection, in the
// order of the available list.
TEST_F(Selector, LosRolesDeUnaVariableTomanLaPrimeraAdmisible) {
  struct Caso {
    const char* nombre;
    TCajaDeRol rol;
    Textos seleccion;
    std::string admitida;
  };
  const Caso casos[] = {
      {"W", TCajaDeRol::W, {"Entero", "Real", "Dia"}, "Entero"},
      {"W rechaza categorías", TCajaDeRol::W, {"Grupo", "Real", "Dia"}, "Real"},
      {"F", TCajaDeRol::F, {"Grupo", "Dia", "Nada"}, "Dia"},
      {"Tamaño", TCajaDeRol::Tamano, {"Grupo", "Dia", "Nada"}, "Dia"},
      {"Rótulo", TCajaDeRol::Rotulo, {"Grupo", "Nada"}, "Grupo"},
      {"Rótulo indefinida", TCajaDeRol::Rotulo, {"Nada"}, "Nada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    s.BtnResetClick();
    Seleccionar(s, c.seleccion);
    s.Pasar(c.rol);
    EXPECT_EQ(s.ListaDe(c.rol).items(), Textos{c.admitida});
    const Textos disponibles = Disponibles();
    for (const std::string& v : c.seleccion) {
      if (v == c.admitida) continue;
      EXPECT_NE(std::ranges::find(disponibles, v), disponibles.end()) << v;
    }
    // A role that holds its variable takes no other.
    Seleccionar(s, {"Entero", "Real"});
    s.Pasar(c.rol);
    EXPECT_EQ(s.ListaDe(c.rol).count(), 1);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// F, size and label leave what they refuse available and selected and remove only what they
// took; the filter re-applied afterwards (here one that matches both) decides the final
// selection.
TEST_F(Selector, FTamanoYRotuloDejanSeleccionadoLoQueRechazan) {
  for (TCajaDeRol rol : {TCajaDeRol::F, TCajaDeRol::Tamano, TCajaDeRol::Rotulo}) {
    s.BtnResetClick();
    s.TextoDelFiltro = "e";
    s.ModoDelFiltro = ModoDeBusqueda::EnCualquierParte;
    s.ReaplicarFiltro();
    ASSERT_EQ(s.ListaSeleccion.items(), (Textos{"Entero", "Real"}));
    s.Pasar(rol);
    EXPECT_EQ(s.ListaDe(rol).items(), Textos{"Entero"});
    EXPECT_EQ(s.ListaSeleccion.items(), Textos{"Real"});
    EXPECT_EQ(s.ContadorDeVariables, "5(1)");
  }
}

TEST_F(Selector, UnaColumnaFueraDeLaTablaNoEntraEnLosRolesConTipo) {
  // A stale item (its column was deleted) has no type: typed roles refuse it.
  s.ListaVar.GrabarCodigo(2, 40);
  s.ListaVar.GrabarDescripcion(2, "C40");
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::X);
  EXPECT_EQ(s.ListaX.count(), 0);
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::F);
  EXPECT_EQ(s.ListaF.count(), 0);
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::Rotulo);
  EXPECT_EQ(s.ListaRotulo.items(), Textos{"Real"});
}

TEST_F(Selector, RetornarDevuelveLoSeleccionadoYReconstruyeLasParticiones) {
  Seleccionar(s, {"Entero", "Real", "Grupo"});
  s.Pasar(TCajaDeRol::By);
  s.listaClaves.Agregar(0, "1:2");
  s.LongitudClaves = {"1", "1"};
  s.ListaBy.Setselected(1, true);
  s.Setmodificado(false);
  s.Limpiarlista(s.ListaBy);
  EXPECT_EQ(s.ListaBy.items(), (Textos{"Entero", "Grupo"}));
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Dia", "Nada", "Real"}));
  EXPECT_EQ(s.ListaVar.LeerCodigo(3), 2);
  EXPECT_EQ(s.ListaVar.LeerDescripcion(3), "C2");
  // Rebuilt from the empty table: no keys, and one width per remaining by-variable.
  EXPECT_EQ(s.listaClaves.count(), 0);
  EXPECT_EQ(s.LongitudClaves, (Textos{"0", "0"}));
  EXPECT_TRUE(s.modificado());

  // Nothing selected: nothing moves, and the partitions stay.
  s.listaClaves.Agregar(0, "1:2");
  s.Limpiarlista(s.ListaBy);
  EXPECT_EQ(s.listaClaves.count(), 1);
}

TEST_F(Selector, LosRolesOcultosDevuelvenSusVariables) {
  Seleccionar(s, {"Entero"});
  s.Pasar(TCajaDeRol::X);
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::By);
  Seleccionar(s, {"Grupo"});
  s.Pasar(TCajaDeRol::Rotulo);
  s.Caja(TCajaDeRol::X).Visible = false;
  s.Caja(TCajaDeRol::By).Visible = false;
  s.RestituirContenidodeListasOcultas();
  EXPECT_EQ(s.ListaX.count(), 0);
  EXPECT_EQ(s.ListaBy.items(), Textos{"Real"});
  EXPECT_EQ(s.ListaRotulo.items(), Textos{"Grupo"});
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Dia", "Nada", "Entero"}));
}

TEST_F(Selector, MostrarloParaOtraTablaLoReiniciaConLaActiva) {
  Seleccionar(s, {"Entero"});
  s.Pasar(TCajaDeRol::Y);
  EXPECT_EQ(s.Mostrar(), TSelvar::ResultadoAceptar);
  EXPECT_FALSE(s.FReEstablecer);
  EXPECT_EQ(s.ListaY.items(), Textos{"Entero"});

  Tabla b({"Peso", "Altura"});
  lastdata = b.t.tabla.get();
  s.Mostrar();
  EXPECT_TRUE(s.FReEstablecer);
  EXPECT_EQ(s.myFDatos, b.t.tabla.get());
  EXPECT_EQ(s.ListaY.count(), 0);
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Peso", "Altura"}));
  EXPECT_EQ(s.ListaVar.LeerCodigo(0), 0);
}

TEST_F(Selector, ActualizarLlevaLosRolesPorEtiqueta) {
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::Y);
  Seleccionar(s, {"Grupo"});
  s.Pasar(TCajaDeRol::X);

  // A column inserted in front moves Grupo to index 4; Real is renamed.
  a.t->InsertarColumna(1, tdReal);
  a.t->GrabarEtiqueta(1, "Nueva");
  a.t->GrabarEtiqueta(3, "Real2");
  s.Mostrar();
  EXPECT_EQ(s.ListaX.items(), Textos{"Grupo"});
  EXPECT_EQ(s.ListaX.LeerCodigo(0), 4);
  // The old label stays in its role with its old index; the new one is available.
  EXPECT_EQ(s.ListaY.items(), Textos{"Real"});
  EXPECT_EQ(s.ListaY.LeerCodigo(0), 2);
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Entero", "Dia", "Nada", "Nueva", "Real2"}));
  EXPECT_EQ(s.ListaVar.LeerCodigo(4), 1);
  // Entero kept its place and follows its column to index 2.
  EXPECT_EQ(s.ListaVar.LeerCodigo(1), 2);
}

TEST_F(Selector, SinRolesActualizarVuelveALeerLaTabla) {
  a.t->GrabarEtiqueta(2, "Altura");
  a.t->SetVisible(5, false);
  s.Mostrar();
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Entero", "Altura", "Grupo", "Dia"}));
}

TEST_F(Selector, LaConsistenciaDevuelveLasYYZInadmisibles) {
  s.YSoloAceptaClasificatorias = s.YaceptaClasificatorias = true;
  Seleccionar(s, {"Entero", "Real", "Grupo"});
  s.Pasar(TCajaDeRol::Y);
  EXPECT_EQ(s.ListaY.items(), (Textos{"Entero", "Grupo"}));
  EXPECT_EQ(ui.ui.Textos(), Textos{Mensaje("Real", "Numérico")});
  s.ZaceptaClasificatorias = true;
  Seleccionar(s, {"Dia"});
  s.Pasar(TCajaDeRol::X);

  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::Z);
  s.ListaZ.Agregar(3, "Grupo");
  s.ListaZ.GrabarDescripcion(1, "C3");

  // At the next showing the integer leaves Y (only classification types), the category
  // stays; Z returns its category once categories are no longer accepted there.
  s.ZaceptaClasificatorias = false;
  s.Mostrar();
  EXPECT_EQ(s.ListaY.items(), Textos{"Grupo"});
  EXPECT_EQ(s.ListaZ.items(), Textos{"Real"});
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Nada", "Entero", "Grupo"}));

  // Without categories in Y, the category returns too.
  s.YSoloAceptaClasificatorias = s.YaceptaClasificatorias = false;
  s.Mostrar();
  EXPECT_EQ(s.ListaY.count(), 0);
}

TEST_F(Selector, ModificadoSigueAlCambioDeAnalisis) {
  s.MetodoInvocanteActual = "MR";
  s.Mostrar();
  EXPECT_TRUE(s.modificado());
  EXPECT_EQ(s.UltimoMetodoInvocante, "MR");
  s.Mostrar();
  EXPECT_FALSE(s.modificado());
  s.usuario = [](SelectorSinVentana& x) {
    Seleccionar(x, {"Entero"});
    x.Pasar(TCajaDeRol::X);
  };
  s.Mostrar();
  EXPECT_TRUE(s.modificado());
  s.usuario = nullptr;
  s.MetodoInvocanteActual = "ANOVA";
  s.Mostrar();
  EXPECT_TRUE(s.modificado());
}

TEST_F(Selector, AceptarPideLosRolesRequeridos) {
  for (TCajaDeRol r : {TCajaDeRol::Y, TCajaDeRol::X, TCajaDeRol::Z, TCajaDeRol::W, TCajaDeRol::F})
    s.Caja(r).Caption = "Rol " + std::to_string(static_cast<int>(r));
  s.Caja(TCajaDeRol::Z).Visible = false;
  s.XOptativa = true;
  EXPECT_FALSE(s.BtnOkClick());
  EXPECT_EQ(ui.ui.Textos(),
            (Textos{"No existe selección para [ Rol 0 ]", "No existe selección para [ Rol 3 ]",
                    "No existe selección para [ Rol 4 ]"}));
  for (const auto& m : ui.ui.mensajes) EXPECT_EQ(m.tipo, TipoMensaje::Error);

  ui.ui.mensajes.clear();
  s.Woptativa = s.Foptativa = true;
  Seleccionar(s, {"Entero"});
  s.Pasar(TCajaDeRol::Y);
  EXPECT_TRUE(s.BtnOkClick());
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The operator's options reach the selector: {Xoptativas, Foptativas} accepts empty X and F
// but not an empty Y.
TEST_F(Selector, LasOpcionesDelOperadorDecidenLoRequerido) {
  TOperGen op;
  op.setFuenteDatos(a.t.tabla.get());
  op.SetSelector(&s);
  op.SetYlabel("Variables dependientes");
  op.SetXlabel("Criterios de clasificación");
  op.SetFLabel("Frecuencias");
  op.OpcionesSelector = {TOpSel::Xoptativas, TOpSel::Foptativas};
  std::vector<bool> aceptado;
  s.usuario = [&](SelectorSinVentana& x) {
    aceptado.push_back(x.BtnOkClick());
    Seleccionar(x, {"Real"});
    x.Pasar(TCajaDeRol::Y);
    aceptado.push_back(x.BtnOkClick());
  };
  op.Algoritmo = [](TOperGen&) {};
  EXPECT_TRUE(op.Ejecutar());
  EXPECT_EQ(aceptado, (std::vector<bool>{false, true}));
  EXPECT_EQ(ui.ui.Textos(), Textos{"No existe selección para [ Variables dependientes ]"});
  ASSERT_EQ(op.ListaY.Count(), 1);
  EXPECT_EQ(op.ListaY.Strings(0), "C2");
}

TEST_F(Selector, EliminarDeLasListasQuitaLaPrimeraAparicion) {
  Seleccionar(s, {"Real"});
  s.Pasar(TCajaDeRol::W);
  s.ListaVar.Setselected(1, true);  // Entero stays selected
  s.eliminardelaslistas("Real");
  EXPECT_EQ(s.ListaW.count(), 0);
  s.eliminardelaslistas("Grupo");
  EXPECT_EQ(Disponibles(), (Textos{"Caso", "Entero", "Dia", "Nada"}));
  EXPECT_TRUE(s.ListaVar.Getselected(1));

  // Only while the selector shows the active table.
  Tabla b;
  lastdata = b.t.tabla.get();
  s.eliminardelaslistas("Dia");
  EXPECT_EQ(s.ListaVar.count(), 4);
}

TEST_F(Selector, OrdenarColoresYFiltro) {
  // The order is the user's locale's, letter case ignored.
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  a.t->GrabarEtiqueta(2, "bajo");
  a.t->GrabarEtiqueta(3, "Alto");
  a.t->GrabarEtiqueta(5, "Área");
  s.BtnResetClick();
  s.ListaVar.Setselected(2, true);
  s.OrdenarAlfabeticamente();
  EXPECT_EQ(Disponibles(), (Textos{"Alto", "Área", "bajo", "Caso", "Dia", "Entero"}));
  QLocale::setDefault(anterior);
  EXPECT_TRUE(s.ListaVar.Getselected(2));
  EXPECT_EQ(s.ListaVar.LeerCodigo(2), 2);
  EXPECT_EQ(s.ListaVar.getSelCount(), 1);

  a.t->LeerColumnas(2)->Atributos->color = 0x0000FF;  // red, as 0x00BBGGRR
  EXPECT_EQ(s.ColorDeFondo(2), Light(0x0000FF, 45));
  EXPECT_EQ(s.ColorDeFondo(2), 0x8C8CFFu);  // 255 and round(255 - 0.45 * 255) = 140
  EXPECT_EQ(s.ColorDeFondo(4), clWhite);    // a column without a colour of its own
  EXPECT_EQ(s.ListaVar.Texto(3), "Caso");
  EXPECT_EQ(s.ColorDeFondo(3), clWhite);
  s.MostrarColores = false;
  EXPECT_EQ(s.ColorDeFondo(2), clWhite);

  s.TextoDelFiltro = "A";
  s.SensibleALaTipografia = false;
  s.ModoDelFiltro = ModoDeBusqueda::AlComienzo;
  s.ReaplicarFiltro();
  EXPECT_EQ(s.ListaSeleccion.items(), (Textos{"Alto"}));
  EXPECT_EQ(s.ContadorDeVariables, "6(1)");
}

}  // namespace variable_selector_test
}  // namespace corvana
