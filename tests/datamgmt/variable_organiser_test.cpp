// The rules of the variable organiser on a headless table: which conditions change the table at
// once and which wait for Aplicar, deleting and undoing, moving blocks, groups, colours, lists
// of labels read from a file, and the grid hidden while a long list is applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/table/undo.h"
#include "datamgmt/variable_organiser.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana::variable_organiser_test {

using Textos = std::vector<std::string>;
using C = CondicionDeVariable;

// A headless grid that notes when it is hidden and shown, and can fail while a column is
// hidden, as a display could in the middle of a pass.
class GrillaQueAnota final : public GrillaSinVentana {
 public:
  void Hide() override {
    GrillaSinVentana::Hide();
    registro.push_back("Hide");
  }
  void Show() override {
    GrillaSinVentana::Show();
    registro.push_back("Show");
  }
  void SetColWidths(int columna, int ancho) override {
    if (fallarAlOcultar && ancho < 0) throw ErrorCorvana("fallo de la grilla");
    GrillaSinVentana::SetColWidths(columna, ancho);
  }
  Textos registro;
  bool fallarAlOcultar = false;
};

bool Registrado(const Textos& registro, const std::string& linea) {
  return std::find(registro.begin(), registro.end(), linea) != registro.end();
}

// A table of `columnas` columns labelled A, B, C, ... (then "V<n>") with two rows of
// recognisable cells, and the organiser filled from it.
struct Organizado {
  explicit Organizado(int columnas) : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(2);
    for (int j = 1; j <= columnas; ++j) tabla->AsignarColumna(j);
    tabla->GrabarNroCampos(columnas);  // a new grid has two columns
    prueba::LlenarConRotulos(*tabla);
    for (int j = 27; j <= columnas; ++j) tabla->GrabarEtiqueta(j, "V" + std::to_string(j));
    o.Llenar(tabla.get());
  }
  TGrilla& t() { return *tabla; }
  void Seleccionar(const std::vector<int>& indices) {
    for (int i = 0; i < o.Count(); ++i) o.Seleccionar(i, false);
    for (const int i : indices) o.Seleccionar(i, true);
  }
  std::vector<C> Condiciones() const {
    std::vector<C> c;
    for (int i = 0; i < o.Count(); ++i) c.push_back(o.Item(i).condicion);
    return c;
  }
  std::vector<bool> Visibles() const {
    std::vector<bool> v;
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j) v.push_back(tabla->getvisible(j));
    return v;
  }
  Textos EtiquetasDeLaLista() const {
    Textos e;
    for (int i = 0; i < o.Count(); ++i) e.push_back(o.Etiqueta(i));
    return e;
  }

  prueba::UiDePrueba ui;
  GrillaQueAnota grilla;  // declared before the table, so it outlives it
  std::unique_ptr<TGrilla> tabla;
  OrganizadorDeVariables o;
};

TEST(OrganizadorDeVariables, LlenaUnItemPorColumnaConSuCondicionYSuColorAclarado) {
  Organizado a(4);
  a.t().SetVisible(2, false);
  a.t().LeerColumnas(3)->Atributos->color = 0x0000FF;
  a.o.Llenar(a.tabla.get());
  EXPECT_EQ(a.EtiquetasDeLaLista(), (Textos{"A", "B", "C", "D"}));
  EXPECT_EQ(a.Condiciones(), (std::vector<C>{C::Visible, C::Oculta, C::Visible, C::Visible}));
  EXPECT_EQ(a.o.Seleccionados(), 0);
  // 45 % of the colour, the rest white: 0.45 * 255 + 140.25 rounds to 255, 0 gives 140.
  EXPECT_EQ(a.o.ColorDeFondo(2), 0x8C8CFFu);
  EXPECT_EQ(a.o.ColorDeFondo(0), clWhite);
  a.o.Llenar(nullptr);
  EXPECT_EQ(a.o.Count(), 0);
}

// Each action, the conditions it leaves in the list and the columns' visibility right after
// it: the actions applied at once change the table, the others wait for Aplicar.
TEST(OrganizadorDeVariables, LasAccionesCambianLaTablaEnseguidaOAlAceptar) {
  struct Caso {
    const char* accion;
    void (*hacer)(OrganizadorDeVariables&);
    std::vector<C> condiciones;
    std::vector<bool> visiblesEnseguida;
  };
  const Caso casos[] = {
      {"check click hides",
       [](OrganizadorDeVariables& o) { o.ClickEnCasilla(0, false); },
       {C::Oculta, C::Oculta, C::Visible, C::Visible},
       {false, false, true, true}},
      {"check click shows",
       [](OrganizadorDeVariables& o) { o.ClickEnCasilla(1, true); },
       {C::Visible, C::Visible, C::Visible, C::Visible},
       {true, true, true, true}},
      {"Mostrar todas",
       [](OrganizadorDeVariables& o) { o.MostrarTodas(); },
       {C::Visible, C::Visible, C::Visible, C::Visible},
       {true, true, true, true}},
      {"Ocultar todas",
       [](OrganizadorDeVariables& o) { o.OcultarTodas(); },
       {C::Oculta, C::Oculta, C::Oculta, C::Oculta},
       {false, false, false, false}},
      {"Intercambiar",
       [](OrganizadorDeVariables& o) { o.IntercambiarCondicion(); },
       {C::Oculta, C::Visible, C::Oculta, C::Oculta},
       {false, true, false, false}},
      {"Ocultar-visualizar seleccionadas",
       [](OrganizadorDeVariables& o) { o.OcultarVisualizarSeleccionadas(); },
       {C::Oculta, C::Visible, C::Visible, C::Visible},
       {true, false, true, true}},
      {"Marcar para eliminar",
       [](OrganizadorDeVariables& o) { o.MarcarParaEliminar(); },
       {C::Marcada, C::Marcada, C::Visible, C::Visible},
       {true, false, true, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.accion);
    // Column B hidden; items A and B selected.
    Organizado a(4);
    a.t().SetVisible(2, false);
    a.o.Llenar(a.tabla.get());
    a.Seleccionar({0, 1});
    c.hacer(a.o);
    EXPECT_EQ(a.Condiciones(), c.condiciones);
    EXPECT_EQ(a.Visibles(), c.visiblesEnseguida);
    EXPECT_FALSE(a.o.DeshacerHabilitado());
  }
}

TEST(OrganizadorDeVariables, UnaMarcaSeVuelveCheckYNadaSeMarcaConUnaSolaColumna) {
  Organizado a(3);
  a.Seleccionar({1});
  a.o.MarcarParaEliminar();
  EXPECT_EQ(a.o.Item(1).condicion, C::Marcada);
  a.o.IntercambiarCondicion();  // a mark becomes a check, as a click would make it
  EXPECT_EQ(a.Condiciones(), (std::vector<C>{C::Oculta, C::Visible, C::Oculta}));
  a.o.MarcarParaEliminar();
  a.o.MarcarParaEliminar();
  EXPECT_EQ(a.o.Item(1).condicion, C::Visible);

  Organizado una(1);
  una.Seleccionar({0});
  una.o.MarcarParaEliminar();
  EXPECT_EQ(una.o.Item(0).condicion, C::Visible);
}

TEST(OrganizadorDeVariables, AceptarBorraLasMarcadasYDeshacerLasDevuelveConSusCeldas) {
  Organizado a(5);
  a.t().LeerColumnas(2)->Atributos->color = 0x00FF00;
  a.t().LeerColumnas(2)->Atributos->grupos = {"g"};
  a.t().GragarDescripcion(2, "segunda");
  a.t().SetTopRow(2);
  a.Seleccionar({1, 3});
  a.o.MarcarParaEliminar();
  a.Seleccionar({4});
  a.o.OcultarVisualizarSeleccionadas();
  EXPECT_EQ(a.Visibles(), (std::vector<bool>(5, true)));  // nothing yet
  const int pasos = a.t().UndobufferList->Count();
  a.o.Aplicar();
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "C", "E"}));
  EXPECT_EQ(a.EtiquetasDeLaLista(), (Textos{"A", "C", "E"}));
  EXPECT_EQ(a.Visibles(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(a.t().UndobufferList->Count(), pasos + 1);
  EXPECT_EQ(a.t().GetTopRow(), 2);
  EXPECT_TRUE(a.o.DeshacerHabilitado());
  EXPECT_TRUE(Registrado(a.ui.ui.progreso, "FijarTitulo(Actualizando...)"));
  EXPECT_TRUE(a.t().FEditada);

  a.o.Deshacer();
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(prueba::Columna(a.t(), 2), (Textos{"f1c2", "f2c2"}));
  EXPECT_EQ(prueba::Columna(a.t(), 4), (Textos{"f1c4", "f2c4"}));
  EXPECT_EQ(a.t().LeerColumnas(2)->Atributos->color, 0x00FF00u);
  EXPECT_EQ(a.t().LeerColumnas(2)->Atributos->grupos, Textos{"g"});
  EXPECT_EQ(a.t().leerDescripcion(2), "segunda");
  // The hidden column comes back visible, and the list is refilled from the table.
  EXPECT_EQ(a.Visibles(), (std::vector<bool>(5, true)));
  EXPECT_EQ(a.o.Count(), 5);
  EXPECT_FALSE(a.o.DeshacerHabilitado());
  prueba::ComprobarForma(a.t());
}

TEST(OrganizadorDeVariables, DeshacerSeApagaConOtraAccionOConOtroPasoDeLaTabla) {
  Organizado a(3);
  a.Seleccionar({0});
  a.o.MarcarParaEliminar();
  a.o.Aplicar();
  EXPECT_TRUE(a.o.DeshacerHabilitado());
  a.o.Llenar(a.tabla.get());  // shown again: still the newest step
  EXPECT_TRUE(a.o.DeshacerHabilitado());
  a.o.InvertirSeleccion();
  EXPECT_FALSE(a.o.DeshacerHabilitado());
  a.o.Deshacer();  // disabled: nothing happens
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"B", "C"}));

  a.o.OcultarTodas();
  a.o.EliminarColumnasOcultas();
  EXPECT_TRUE(a.o.DeshacerHabilitado());
  // A step of the table's own made since: "Deshacer" would undo it, so it is off.
  a.t().beginundo();
  a.t().EndUndo();
  a.o.Llenar(a.tabla.get());
  EXPECT_FALSE(a.o.DeshacerHabilitado());
}

TEST(OrganizadorDeVariables, EliminarOcultasConTodasOcultasDejaLaPrimeraEnUnPaso) {
  Organizado a(4);
  a.t().SetLeftCol(3);
  a.t().SetTopRow(2);
  a.o.OcultarTodas();
  const int pasos = a.t().UndobufferList->Count();
  a.o.EliminarColumnasOcultas();
  EXPECT_EQ(prueba::Etiquetas(a.t()), Textos{"A"});
  EXPECT_EQ(a.EtiquetasDeLaLista(), Textos{"A"});
  EXPECT_EQ(a.t().UndobufferList->Count(), pasos + 1);
  EXPECT_EQ(a.t().GetTopRow(), 2);
  EXPECT_EQ(a.t().GetLeftCol(), 1);
  EXPECT_TRUE(Registrado(a.ui.ui.progreso, "FijarTitulo(Eliminando...)"));
  a.o.Deshacer();
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "B", "C", "D"}));
  EXPECT_EQ(prueba::Columna(a.t(), 4), (Textos{"f1c4", "f2c4"}));
}

TEST(OrganizadorDeVariables, EliminarOcultasQuitaSoloEsosItemsYDejaLosDemasComoEstaban) {
  Organizado a(5);
  a.t().SetVisible(2, false);
  a.o.Llenar(a.tabla.get());
  a.Seleccionar({3});
  a.o.MarcarParaEliminar();  // D marked, B hidden
  a.Seleccionar({2, 4});
  EXPECT_TRUE(a.o.HayNoVisibles());
  a.o.EliminarColumnasOcultas();
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "C", "E"}));
  EXPECT_EQ(a.EtiquetasDeLaLista(), (Textos{"A", "C", "E"}));
  EXPECT_EQ(a.Condiciones(), (std::vector<C>{C::Visible, C::Visible, C::Visible}));
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(a.o.HayNoVisibles());
  prueba::ComprobarForma(a.t());
}

TEST(OrganizadorDeVariables, CtrlArribaYAbajoMuevenElBloqueYLasColumnasLoSiguen) {
  Organizado a(6);
  a.t().SetAnchoColumna(2, 33);
  a.Seleccionar({2, 3, 4});  // items 3 to 5
  EXPECT_EQ(a.o.MoverBloque(-1), MovimientoDeBloque::Movido);
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "C", "D", "E", "B", "F"}));
  EXPECT_EQ(a.EtiquetasDeLaLista(), (Textos{"A", "C", "D", "E", "B", "F"}));
  EXPECT_EQ(a.o.indiceBegin, 1);
  EXPECT_EQ(a.o.indiceEnd, 3);
  EXPECT_TRUE(a.o.bloquemovido);
  EXPECT_EQ(a.t().GetColWidths(5), 33);  // B's width went with it
  EXPECT_TRUE(a.t().FEditada);
  a.o.TeclaSoltada();
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(a.o.bloquemovido);

  EXPECT_EQ(a.o.MoverBloque(-1), MovimientoDeBloque::Movido);
  EXPECT_EQ(a.o.MoverBloque(-1), MovimientoDeBloque::EnElExtremo);
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"C", "D", "E", "A", "B", "F"}));
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::Movido);
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::Movido);
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::Movido);
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::EnElExtremo);
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "B", "F", "C", "D", "E"}));
  EXPECT_TRUE(a.ui.ui.mensajes.empty());

  // The whole list touches both ends.
  a.Seleccionar({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(a.o.MoverBloque(-1), MovimientoDeBloque::EnElExtremo);
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::EnElExtremo);

  a.Seleccionar({0, 2});
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::NoContiguo);
  EXPECT_EQ(a.ui.ui.Textos(), Textos{"El bloque que se mueve debe contener items contiguos"});
  EXPECT_EQ(prueba::Etiquetas(a.t()), (Textos{"A", "B", "F", "C", "D", "E"}));
  a.Seleccionar({});
  EXPECT_EQ(a.o.MoverBloque(1), MovimientoDeBloque::SinSeleccion);
}

TEST(OrganizadorDeVariables, LosGruposSeProponenSeAsignanSeRenombranYSeQuitan) {
  Organizado a(4);
  EXPECT_EQ(a.o.NombreDeGrupoPropuesto(), "Grupo 1");
  EXPECT_EQ(a.o.NombreDeGrupoNuevo("Suelo"), "Suelo");
  a.Seleccionar({0, 1});
  a.o.AgruparSeleccion("Suelo", 0x00FF00);
  EXPECT_EQ(a.o.Grupos(), Textos{"Suelo"});
  EXPECT_EQ(a.o.GruposDe(0), Textos{"Suelo"});
  EXPECT_EQ(a.t().LeerColumnas(2)->Atributos->color, 0x00FF00u);
  EXPECT_EQ(a.t().LeerColumnas(3)->Atributos->color, clWhite);
  // One group: the proposal counts from 2; a name that is a group gets the first free number.
  EXPECT_EQ(a.o.NombreDeGrupoPropuesto(), "Grupo 2");
  EXPECT_EQ(a.o.NombreDeGrupoNuevo("Suelo"), "Suelo 1");
  a.Seleccionar({2});
  a.o.AgruparSeleccion("Suelo 1", clWhite);
  EXPECT_EQ(a.o.NombreDeGrupoNuevo("Suelo"), "Suelo 2");
  a.o.AgruparSeleccion("Grupo 3", clWhite);
  EXPECT_EQ(a.o.NombreDeGrupoPropuesto(), "Grupo 4");

  a.Seleccionar({3});
  a.o.AsignarAlGrupo("Suelo");
  a.o.AsignarAlGrupo("Suelo");
  EXPECT_EQ(a.o.GruposDe(3), Textos{"Suelo"});
  EXPECT_EQ(a.o.SeleccionarGrupo("Suelo"), 3);
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{0, 1, 3}));

  // Renamed in every column, trimmed and cut; to a name in use it is kept as typed and the
  // column holding both keeps it once.
  EXPECT_TRUE(a.o.RenombrarGrupo("Suelo", "  Agua  "));
  EXPECT_EQ(a.o.GruposDe(0), Textos{"Agua"});
  EXPECT_EQ(a.o.GruposDe(3), Textos{"Agua"});
  EXPECT_TRUE(a.o.RenombrarGrupo("Agua", std::string(70, 'x')));
  EXPECT_EQ(a.o.GruposDe(1), Textos{std::string(64, 'x')});
  EXPECT_FALSE(a.o.RenombrarGrupo(std::string(64, 'x'), "   "));
  EXPECT_TRUE(a.o.RenombrarGrupo("Grupo 3", "Suelo 1"));
  EXPECT_EQ(a.o.GruposDe(2), Textos{"Suelo 1"});
  EXPECT_EQ(a.o.Grupos(), (Textos{"Suelo 1", std::string(64, 'x')}));

  // Removing the groups of the only columns that hold one takes it off the list.
  a.Seleccionar({2});
  a.o.DesagruparSeleccion();
  EXPECT_EQ(a.o.Grupos(), Textos{std::string(64, 'x')});
  a.Seleccionar({0, 2, 3});
  a.o.EliminarNombreDeGrupo(std::string(64, 'x'));
  EXPECT_TRUE(a.o.Grupos().empty());
  EXPECT_EQ(a.o.IndicesSeleccionados(), std::vector<int>{2});
  EXPECT_TRUE(a.t().FEditada);
}

TEST(OrganizadorDeVariables, ColorearEsUnPasoDeDeshacer) {
  Organizado a(3);
  a.Seleccionar({0, 2});
  a.o.ColorearSeleccion(0x123456);
  EXPECT_EQ(a.t().LeerColumnas(1)->Atributos->color, 0x123456u);
  EXPECT_EQ(a.t().LeerColumnas(2)->Atributos->color, clWhite);
  EXPECT_EQ(a.t().LeerColumnas(3)->Atributos->color, 0x123456u);
  EXPECT_TRUE(a.t().FEditada);
  a.t().Undo();
  EXPECT_EQ(a.t().LeerColumnas(1)->Atributos->color, clWhite);
  EXPECT_EQ(a.t().LeerColumnas(3)->Atributos->color, clWhite);
}

TEST(OrganizadorDeVariables, UnaListaDeEtiquetasSeleccionaLasQueEncuentra) {
  Organizado a(4);
  a.Seleccionar({1});
  // Lines that match nothing are ignored, a repeated line counts once, case aside.
  EXPECT_EQ(a.o.SeleccionarPorEtiquetas({" c ", "zz", "a", "C", "", "Caso"}), 2);
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{0, 2}));

  prueba::CarpetasDePrueba carpetas;
  const std::string ruta = carpetas.Escribir("lista.txt", "D\r\nB\r\nnada\r\nB\r\n");
  EXPECT_EQ(a.o.SeleccionarDesdeArchivo(ruta), 2);
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{1, 3}));
  EXPECT_EQ(a.ui.ui.Textos(), Textos{"Número de variables seleccionadas: 2 "});

  // A file that cannot be read: the program's read error, the selection as it was.
  const std::string falta = carpetas.Ruta("no-esta.txt");
  EXPECT_EQ(a.o.SeleccionarDesdeArchivo(falta), std::nullopt);
  EXPECT_EQ(a.ui.ui.mensajes.back().tipo, TipoMensaje::Error);
  EXPECT_EQ(a.ui.ui.mensajes.back().texto, "El archivo \"" + falta + "\" no pudo leerse");
  EXPECT_EQ(a.o.IndicesSeleccionados(), (std::vector<int>{1, 3}));

  a.t().FFileName = carpetas.Ruta("tablas/t.cdb2");
  EXPECT_EQ(a.o.CarpetaDeLaTabla(), carpetas.Ruta("tablas"));
}

// The grid is hidden while the pass applies more than 150 items, shown again after it (also
// when the pass fails), and left alone at 150.
TEST(OrganizadorDeVariables, AceptarOcultaLaGrillaSoloConMasDe150Variables) {
  {
    Organizado a(150);
    a.o.OcultarVisualizarSeleccionadas();
    a.o.Aplicar();
    EXPECT_EQ(a.grilla.registro, Textos{});
  }
  {
    Organizado a(151);
    a.Seleccionar({150});
    a.o.MarcarParaEliminar();
    a.o.Aplicar();
    EXPECT_EQ(a.grilla.registro, (Textos{"Hide", "Show"}));
    EXPECT_EQ(a.t().LeerNroCampos(), 150);
  }
  {
    Organizado a(151);
    a.Seleccionar({3});
    a.o.OcultarVisualizarSeleccionadas();
    a.grilla.fallarAlOcultar = true;
    EXPECT_THROW(a.o.Aplicar(), ErrorCorvana);
    EXPECT_EQ(a.grilla.registro, (Textos{"Hide", "Show"}));
    EXPECT_TRUE(a.grilla.visible);
    EXPECT_FALSE(a.t().FUndo);  // the bracket closed too
  }
}

}  // namespace corvana::variable_organiser_test
