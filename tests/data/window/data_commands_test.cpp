// The data window's command table against the command list as the user sees it (captions,
// hints, shortcuts), and the enabling rules over table and selection states.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/window/data_commands.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace data_commands_test {

// Turns an absent text into "", so a command without caption or hint compares equal to the empty
// strings in kEsperados.
std::string Texto_(const std::optional<IdTexto>& t) { return t ? std::string(TextoDe(*t)) : ""; }

// Object name, caption, hint ("" none), shortcut; typed from the command list.
struct Esperado {
  const char* nombre;
  const char* titulo;
  const char* pista;
  // Compared character by character, "" meaning no shortcut, so the order of the modifiers in
  // "Ctrl+Alt+L" counts.
  const char* atajo;
};

// Each entry is matched exactly, accents and spelling included, so a caption, hint or shortcut
// changed in the command table must be changed here too. The list is checked in one direction: a
// command that is in the table but absent here passes unnoticed by this comparison. Of the
// decimals items it holds two, ItemDecimales_0 and ItemDecimales1_10.
const std::vector<Esperado> kEsperados = {
    {"ItemNuevaFila", "Nueva fila", "", ""},
    {"ItemNuevaFila1", "Nueva fila", "", ""},
    {"ActionInsertarFila", "Insertar fila", "Insertar fila", ""},
    {"ActionEliminarFila", "Eliminar fila", "Eliminar fila", ""},
    {"ActionDesactivarSeleccion", "Desactivar casos seleccionados",
     "Desactivar casos seleccionados", ""},
    {"ActionDesactivarsNoSeleccionados", "Desactivar casos no seleccionados",
     "Desactivar casos no seleccionados", ""},
    {"ActionActivarSeleccion", "Activar casos seleccionados", "Activar casos seleccionados", ""},
    {"ActionInvertirActivacion", "Intercambiar activados - desactivados",
     "Intercambiar activados - desactivados", ""},
    {"ActionDesactivarCasosDatosFaltantes", "Desactivar casos con datos faltantes",
     "Desactivar casos con datos faltantes", ""},
    {"ItemSeleccionarcasos", "Seleccionar casos", "", "Ctrl+K"},
    {"ActionAgregarColumna", "Nueva columna", "Agregar nueva columna", ""},
    {"ActionInsertarColumna", "Insertar columna", "Insertar columna", ""},
    {"ActionEliminarColumna", "Eliminar columna", "Eliminar columna", ""},
    {"ActionEditarCategorias", "Editar categorías", "Renombrar-agrupar categoría", ""},
    {"ActionEditarEtiquetas", "Editar etiquetas", "", ""},
    {"ItemEditarEtiquetas1", "Editar etiquetas", "", ""},
    {"ActionsLeerEtiquetas", "Leer etiquetas desde ...", "Lee etiqutas desde un archivo de texto",
     ""},
    {"ItemEntero", "Entero", "", ""},
    {"ItemReal", "Real", "", ""},
    {"ItemCategoria", "Categoría", "", ""},
    {"ItemCaracteres", "Caracteres", "", ""},
    {"ItemFecha1", "Fecha", "", ""},
    {"Categorico1", "Categoría", "", ""},
    {"ItemFecha2", "Fecha", "", ""},
    {"ItemIzquierda", "Izquierda", "", ""},
    {"ItemCentro1", "Centro", "", ""},
    {"ItemDerecha", "Derecha", "", ""},
    {"ItemDecimales_0", "0", "", ""},
    {"ItemDecimales1_10", "10", "", ""},
    {"ActionIncrementarDecimales", "", "Incrementar el número de decimales", ""},
    {"ActionDisminuirDecimales", "", "Disminuir el número de decimales", ""},
    {"ActionAdministrarVariables", "Administrador de variables", "Administrador de variables",
     "Ctrl+E"},
    {"ActionCategorizarPorIntervalos", "Asignar categorías por intervalos", "", ""},
    {"ActionAsignandocategorasporvalores", "Asignar categorías según código de valores", "", ""},
    {"ItemLlenarHaciaAbajo", "Completando hacia abajo", "", "Ctrl+D"},
    {"Completandohaciaabajo1", "Completando hacia abajo", "", ""},
    {"ItemLlenarConSecuencia1", "Con secuencia", "", ""},
    {"ConUniforme", "Con Uniforme (0,1)", "", ""},
    {"ItemLlenarConNormalEstandar", "Con Normal estándar", "", ""},
    {"ItemLlenarConOtros", "Otros...", "", ""},
    {"ActionOcultar", "Ocultar columnas seleccionadas", "Ocultar columnas seleccionadas",
     "Ctrl+Alt+L"},
    {"ActionAgrupar", "Agrupar columnas seleccionadas", "Agrupar columnas seleccionadas", ""},
    {"ActionGenerarClasificacionPorCodigoDeColores", "Generar clasificación según colores de celdas",
     "Generar clasificación según colores de celdas", ""},
    {"ItemAjustarAnchoColumnas", "Ajustar ancho columnas", "", "Ctrl+L"},
    {"ActionOrdenar", "Ordenar", "Ordenar", ""},
    {"ItemTransformar", "Transformar...", "", "Ctrl+T"},
    {"ItemCrearVariablesDummy", "Crear variables auxiliares (dummy)", "", ""},
    {"ItemFormulas", "Fórmulas", "", "Ctrl+F"},
    {"ItemBuscar", "Buscar", "", "Ctrl+B"},
    {"ItemBuscar1", "Buscar", "", ""},
    {"ItemRemuestreo", "Muestreo-Remuestreo", "", ""},
    {"ActionDataColorSelect", "Colorear selección", "Colorear selección", ""},
    {"ItemColorearSeleccion1", "Colorear selección", "", ""},
    {"ItemsConcatenarHorizontalmente", "Horizontalmente", "", ""},
    {"ItemConcatenarVerticalmente", "Verticalmente", "", ""},
    {"ItemPartircionartabla", "Particionar tabla", "", ""},
    {"ItemExtenderverticalmente", "Ubicar columnas una debajo de la otra", "", ""},
    {"ItemExpandirfilascomocolumnas", "Reubicar filas como columnas", "", ""},
    {"ActionExtraerCasosActivos", "Crear nueva tabla con los casos activos",
     "Crear nueva tabla con los casos activos", ""},
    {"ActionEliminarDatosDesactivados", "Borrar casos desactivados", "Borrar casos desactivados",
     ""},
    {"ItemSeleccionarregistrosnicos", "Generar tabla con casos no duplicados", "", ""},
    {"ActionCruzarColumnas", "Cruzar variables para formar una nueva variable",
     "Cruzar variables para formar una nueva variable", ""},
    {"ActionSepararCategorias",
     "Separar modalidades de una variable categórica en sus componentes (A_B -> A B)", "", ""},
    {"Action_actualizar", "Actualizar", "", ""},
    {"ActionCopiarNombreYDescripcionDeVariables", "Copiar al portapapeles la estructura de la tabla",
     "", "Ctrl+Alt+C"},
    {"ActionMostrarEditarDescripcion", "Mostrar-editar descripción de la tabla de datos",
     "Mostrar-editar descripción de la tabla de datos", "F2"},
    {"ItemDatosCortar", "Cortar", "", ""},
    {"ItemDatosCopiar", "Copiar", "", ""},
    {"ItemDatosPegar", "Pegar", "", ""},
    {"ItemDatosCopiarConNombres", "Copiar incluyendo nombre de columnas", "", ""},
    {"ItemDatosPegarConNombres", "Pegar incluyendo nombre de columnas", "", ""},
    {"ItemDatosLimpiar", "Limpiar", "", ""},
    {"ItemDatosDeshacer", "Deshacer", "", ""},
    {"ItemBorrarSeleccion", "Borrar selección", "", ""},
    {"ItemFuente", "Tipografía", "", ""},
    {"ActionMostrarOcultarToolBar", "Barra de herramientas", "", ""},
    {"ActionGuardar", "Guardar tabla", "Guarda tabla activa", ""},
    {"ActionGuardarComo", "Guardar tabla como ...", "Exportar Tabla", ""},
    {"ActionEditCopy", "", "Copiar", "Ctrl+C"},
    {"ActionEditPaste", "", "Pegar", "Ctrl+V"},
    {"ActionPrint", "", "Imprimir", ""},
    {"ActionCambiarTipografia", "", "Tipografía", ""},
    {"ActionAgrandarLetras", "", "Aumentar tamaño de letras", "Ctrl+Up"},
    {"ActionAchicarLetras", "", "Disminir tamaño de letras", "Ctrl+Down"},
    {"ActionAlinearAlaIzquierda", "", "Alineación a izquierda", ""},
    {"ActionCentrar", "", "Alineación al centro", ""},
    {"ActionAlinearAlaDerecha", "", "Alineación a derecha", ""},
    {"ActionBuscarMinimo", "", "Clic para buscar mínimo. [Ctrl] clic para buscar y desactivar caso",
     ""},
    {"ActionBuscarMaximo", "", "Clic para buscar máximo. [Ctrl] clic para buscar y desactivar caso",
     ""},
    {"ActionContarFrecuencias", "", "Clic para contar frecuencias de las categorías", ""},
    {"ActionUnChild", "", "Como ventana independiente", ""},
};

TEST(TablaDeComandosDeDatos, CadaComandoConSuTituloPistaYAtajo) {
  for (const Esperado& e : kEsperados) {
    const ComandoDeDatos* c = ComandoDeDatosLlamado(e.nombre);
    // The fatal assertion stops the whole test at the first unknown name, because the lines below
    // dereference c; later entries are then not compared.
    ASSERT_NE(c, nullptr) << e.nombre;
    // A caption text wins when there is one. Without it, a command run by Decimales1Click is
    // labelled with its tag, so tag 10 reads "10", and anything else counts as having an empty
    // caption.
    const std::string titulo =
        c->titulo ? Texto_(c->titulo) : (c->Comando() == "Decimales1Click" ? std::to_string(c->tag) : "");
    EXPECT_EQ(titulo, e.titulo) << e.nombre;
    EXPECT_EQ(Texto_(c->pista), e.pista) << e.nombre;
    EXPECT_STREQ(c->atajo, e.atajo) << e.nombre;
  }
}

// Checks that the table is consistent in itself: names are unique, because commands are found by
// name; every place in the two menus and the bar that is neither separator nor submenu leads to a
// command; and every redirected command has a known target.
TEST(TablaDeComandosDeDatos, LosNombresSonUnicosYCadaLugarNombraUnComando) {
  std::set<std::string> nombres;
  for (const ComandoDeDatos& c : ComandosDeDatos())
    EXPECT_TRUE(nombres.insert(c.nombre).second) << "twice: " << c.nombre;
  // The three lists must share one type for this braced loop to compile. Separators and submenus
  // are skipped since they do not stand for a command.
  for (auto lugares : {LugaresDelMenuDatos(), LugaresDelMenuEmergente(), LugaresDeLaBarra()})
    for (const LugarDeComando& l : lugares)
      if (!l.EsSeparador() && !l.EsSubmenu()) {
        EXPECT_NE(ComandoDeDatosLlamado(l.nombre), nullptr) << l.nombre;
      }
  // Every twin runs a command of the table or a handler dispatched by tag.
  const std::set<std::string> porTag = {"CambiarTipoDato", "CambiarAlineacion", "Decimales1Click"};
  // Entries with a null comando redirect to nothing and are skipped. The names in porTag are
  // accepted as they are; any other comando must itself be found as a command, so a misspelt
  // target fails here.
  for (const ComandoDeDatos& c : ComandosDeDatos())
    if (c.comando && !porTag.count(c.comando)) {
      EXPECT_NE(ComandoDeDatosLlamado(c.comando), nullptr) << c.nombre;
    }
}

// Several commands share one handler and differ in their tag, so a wrong tag would silently apply
// another type, alignment or number of decimals. The sample covers type tags 1, 2, 4, 5 and 6,
// alignment tags 1 to 3, and two decimals items whose tag equals the number at the end of their
// name, such as ItemDecimales_7 with 7.
TEST(TablaDeComandosDeDatos, LasEtiquetasDeDespacho) {
  struct Caso {
    const char* nombre;
    const char* comando;
    int tag;
  };
  for (const Caso& k : std::vector<Caso>{{"ItemEntero", "CambiarTipoDato", 1},
                                         {"Real1", "CambiarTipoDato", 2},
                                         {"ItemCategoria1", "CambiarTipoDato", 4},
                                         {"Caracteres1", "CambiarTipoDato", 5},
                                         {"ItemFecha2", "CambiarTipoDato", 6},
                                         {"ActionAlinearAlaIzquierda", "CambiarAlineacion", 1},
                                         {"ItemCentro1", "CambiarAlineacion", 2},
                                         {"ActionAlinearAlaDerecha", "CambiarAlineacion", 3},
                                         {"ItemDecimales_7", "Decimales1Click", 7},
                                         {"ItemDecimales1_0", "Decimales1Click", 0}}) {
    const ComandoDeDatos* c = ComandoDeDatosLlamado(k.nombre);
    ASSERT_NE(c, nullptr) << k.nombre;
    EXPECT_EQ(c->Comando(), k.comando) << k.nombre;
    EXPECT_EQ(c->tag, k.tag) << k.nombre;
  }
  // The text item of each type submenu is never shown.
  for (const char* oculto : {"ItemCaracteres", "Caracteres1", "ItemCaracteres1"})
    EXPECT_TRUE(ComandoDeDatosLlamado(oculto)->oculto) << oculto;
}

// The commands that have an enabling rule.
const std::vector<std::string> kConRegla = {
    "ActionInsertarFila",
    "ActionEliminarFila",
    "ActionInsertarColumna",
    "ActionEliminarColumna",
    "ActionEditarCategorias",
    "ActionIncrementarDecimales",
    "ActionDisminuirDecimales",
    "Decimales1Click",
    "ItemDecimales",
    "ItemDecimales1",
    "ActionCategorizarPorIntervalos",
    "ActionAsignandocategorasporvalores",
    "ActionOcultar",
    "ActionAgrupar",
    "ActionGenerarClasificacionPorCodigoDeColores",
    "ActionOrdenar",
    "ActionExtraerCasosActivos",
    "ActionEliminarDatosDesactivados",
    "Action_actualizar",
    "ActionGuardar",
    "ActionEditPaste",
};

// Asks ComandoHabilitado about each name in kConRegla and collects those it allows. The result can
// hold no other names, so a command given a new rule has to be added to that list before the test
// below notices it.
std::set<std::string> Habilitados(const EstadoDeComandos& e) {
  std::set<std::string> s;
  for (const std::string& c : kConRegla)
    if (ComandoHabilitado(c, e)) s.insert(c);
  return s;
}

// Each case describes a table and a selection and gives the full set of commands from kConRegla
// that should be enabled. Because whole sets are compared, a command enabled by mistake fails the
// case just like one that is missing.
TEST(ReglasDeHabilitacion, UnaTablaDeEstados) {
  using S = std::set<std::string>;
  // These five are expected together or not at all: on for integer, real and date columns and for
  // the row-number column, off for a categorical or undefined one.
  const S decimales = {"ActionIncrementarDecimales", "ActionDisminuirDecimales", "Decimales1Click",
                       "ItemDecimales", "ItemDecimales1"};
  // Expected in the same cases as decimales, except that a date column does not enable them.
  const S numericas = {"ActionCategorizarPorIntervalos", "ActionAsignandocategorasporvalores"};
  const auto unir = [](std::initializer_list<S> partes) {
    S s;
    for (const S& p : partes) s.insert(p.begin(), p.end());
    return s;
  };
  struct Caso {
    const char* que;
    int columnas, filas;
    // Columns and rows in the order Left, Top, Right, Bottom: {1, 2, 3, 3} is rows 2 and 3 across
    // columns 1 to 3.
    TGridRect seleccion;
    TTipoDato tipo;  // of column 1; the others stay undefined
    // Copied to FSeleccionCol, separately from the rectangle: the one-row table is fully covered
    // with this left false, and there ActionGenerarClasificacionPorCodigoDeColores stays disabled
    // although ActionOcultar is enabled.
    bool seleccionDeColumnas = false;
    int desactivados = 0;
    bool editada = false;
    // When false, EstadoDeLaTabla receives a null active table; the case that uses it expects
    // everything the integer column enables except ActionOrdenar.
    bool activa = true;
    bool pegado = false;
    S habilitados;
  };
  // Whole rows allow inserting and deleting rows, whole columns the same for columns. Selecting
  // everything, {1, 1, 3, 4} in the 3 by 4 table, keeps ActionInsertarFila but drops both
  // deletions and ActionInsertarColumna. ActionAgrupar needs more than one column, so {2, 1, 2, 4}
  // can be hidden but not grouped. In these cases ActionEditarCategorias follows the type of the
  // leftmost column: a selection starting at column 1 sees tdCategoria, one at column 2 an
  // undefined type. Only the column 0 case lacks Action_actualizar.
  const std::vector<Caso> casos = {
      {"a cell of an undefined column", 3, 4, {2, 2, 2, 2}, tdEntero, false, 0, false, true, false,
       {"ActionOrdenar", "Action_actualizar"}},
      {"a cell of an integer column", 3, 4, {1, 2, 1, 2}, tdEntero, false, 0, false, true, false,
       unir({decimales, numericas, {"ActionOrdenar", "Action_actualizar"}})},
      {"a real column, no active table", 3, 4, {1, 2, 1, 2}, tdReal, false, 0, false, false, false,
       unir({decimales, numericas, {"Action_actualizar"}})},
      {"a date column has decimals but is not numeric", 3, 4, {1, 2, 1, 2}, tdfecha, false, 0,
       false, true, false, unir({decimales, {"ActionOrdenar", "Action_actualizar"}})},
      {"a categorical column", 3, 4, {1, 2, 1, 2}, tdCategoria, false, 0, false, true, false,
       {"ActionEditarCategorias", "ActionOrdenar", "Action_actualizar"}},
      {"two whole rows", 3, 4, {1, 2, 3, 3}, tdCategoria, false, 0, false, true, false,
       {"ActionInsertarFila", "ActionEliminarFila", "ActionEditarCategorias", "ActionOrdenar",
        "Action_actualizar"}},
      {"every row over every column", 3, 4, {1, 1, 3, 4}, tdCategoria, true, 0, false, true, false,
       {"ActionInsertarFila", "ActionEditarCategorias", "ActionOcultar", "ActionAgrupar",
        "ActionGenerarClasificacionPorCodigoDeColores", "ActionOrdenar", "Action_actualizar"}},
      {"one whole row of a one-row table", 3, 1, {1, 1, 3, 1}, tdCategoria, false, 0, false, true,
       false,
       {"ActionInsertarFila", "ActionEditarCategorias", "ActionOcultar", "ActionAgrupar",
        "ActionOrdenar", "Action_actualizar"}},
      {"one whole column", 3, 4, {2, 1, 2, 4}, tdCategoria, true, 0, false, true, false,
       {"ActionInsertarColumna", "ActionEliminarColumna", "ActionOcultar",
        "ActionGenerarClasificacionPorCodigoDeColores", "ActionOrdenar", "Action_actualizar"}},
      {"two whole columns", 3, 4, {1, 1, 2, 4}, tdCategoria, true, 0, false, true, false,
       {"ActionInsertarColumna", "ActionEliminarColumna", "ActionEditarCategorias",
        "ActionOcultar", "ActionAgrupar", "ActionGenerarClasificacionPorCodigoDeColores",
        "ActionOrdenar", "Action_actualizar"}},
      {"part of two columns", 3, 4, {1, 1, 2, 3}, tdCategoria, false, 0, false, true, false,
       {"ActionEditarCategorias", "ActionOrdenar", "Action_actualizar"}},
      {"the row-number column", 3, 4, {0, 2, 0, 2}, tdCategoria, false, 0, false, true, false,
       unir({decimales, numericas, {"ActionOrdenar"}})},
      {"an inactive row, edited, text to paste", 3, 4, {2, 2, 2, 2}, tdEntero, false, 1, true,
       true, true,
       {"ActionExtraerCasosActivos", "ActionEliminarDatosDesactivados", "ActionGuardar",
        "ActionEditPaste", "ActionOrdenar", "Action_actualizar"}},
  };
  for (const Caso& c : casos) {
    prueba::TablaDePrueba t(c.columnas, c.filas);
    t->GrabarTipoDato(1, c.tipo);
    t->Setselection(c.seleccion);
    // These three fields are set directly, after the selection, so the state holds just what the
    // case says: no row has really been deactivated and no cell edited.
    t->FSeleccionCol = c.seleccionDeColumnas;
    t->Fcasosdesactivados = c.desactivados;
    t->FEditada = c.editada;
    // The table counts as active when the second argument points to it, hence the pointer to this
    // same table or null.
    const EstadoDeComandos e = EstadoDeLaTabla(*t, c.activa ? t.tabla.get() : nullptr, c.pegado);
    EXPECT_EQ(Habilitados(e), c.habilitados) << c.que;
  }
}

// Both predicates ask for a selection that is whole in one direction but partial in the other. In
// a 3 by 4 table {1, 2, 3, 3} spans all columns but only rows 2 to 3, so just the row test holds;
// {2, 1, 3, 4} spans all rows but only columns 2 to 3, so just the column test holds. The whole
// table and the 2 by 2 block satisfy neither.
TEST(ReglasDeHabilitacion, CtrlIPasaDeLaFilaALaColumna) {
  struct Caso {
    TGridRect seleccion;
    bool fila, columna;
  };
  for (const Caso& c : std::vector<Caso>{{{1, 2, 3, 3}, true, false},
                                         {{2, 1, 3, 4}, false, true},
                                         {{1, 1, 3, 4}, false, false},
                                         {{1, 1, 2, 2}, false, false}}) {
    prueba::TablaDePrueba t(3, 4);
    t->Setselection(c.seleccion);
    const EstadoDeComandos e = EstadoDeLaTabla(*t, nullptr, false);
    EXPECT_EQ(FilasEnterasNoTodas(e), c.fila) << c.seleccion.Left << "," << c.seleccion.Top;
    EXPECT_EQ(ColumnasEnterasNoTodas(e), c.columna) << c.seleccion.Left << "," << c.seleccion.Top;
  }
}

// A selection given from its far corner reads as the same rectangle.
TEST(ReglasDeHabilitacion, LaSeleccionDadaAlReves) {
  prueba::TablaDePrueba t(2, 3);
  t->Setselection({2, 3, 1, 1});  // given the other way round
  const EstadoDeComandos e = EstadoDeLaTabla(*t, t.tabla.get(), false);
  // Left is the smaller of 2 and 1, Top the smaller of 3 and 1, Right and Bottom the larger ones.
  // The test sees the final state only, so it does not tell whether Setselection or
  // EstadoDeLaTabla swaps the corners, but code reading e.seleccion relies on Left <= Right and
  // Top <= Bottom.
  EXPECT_EQ(e.seleccion.Left, 1);
  EXPECT_EQ(e.seleccion.Top, 1);
  EXPECT_EQ(e.seleccion.Right, 2);
  EXPECT_EQ(e.seleccion.Bottom, 3);
}

}  // namespace data_commands_test
}  // namespace corvana
