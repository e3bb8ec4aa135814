// The rows of the data window's command table, its places and its enabling rules.
#include "data/window/data_commands.h"

#include <array>

#include "data/table/grilla.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

namespace T = Texto;

// A command or item with a caption.
constexpr ComandoDeDatos C(const char* nombre, IdTexto titulo) {
  // The fields not set here keep their defaults: no hint, tag 0, visible, and a null comando, so
  // that Comando() returns nombre and the row is its own command.
  ComandoDeDatos c;
  c.nombre = nombre;
  c.titulo = titulo;
  return c;
}
// An action with a caption and a hint.
constexpr ComandoDeDatos A(const char* nombre, IdTexto titulo, IdTexto pista) {
  ComandoDeDatos c = C(nombre, titulo);
  c.pista = pista;
  return c;
}
// An action shown by its icon and hint only.
constexpr ComandoDeDatos I(const char* nombre, IdTexto pista) {
  ComandoDeDatos c;
  c.nombre = nombre;
  c.pista = pista;
  return c;
}
// Like the other wrappers below, it takes its row by value and returns the changed copy, so that
// calls nest inside one table entry: Icono(Atajo(I("ActionEditCopy", ...), "Ctrl+C"), "copiar")
// sets the hint, then the shortcut, then the icon.
constexpr ComandoDeDatos Atajo(ComandoDeDatos c, const char* atajo) {
  c.atajo = atajo;
  return c;
}
constexpr ComandoDeDatos Icono(ComandoDeDatos c, const char* icono) {
  c.icono = icono;
  return c;
}
// An item that runs another command, with the invoker's tag.
constexpr ComandoDeDatos Gemelo(ComandoDeDatos c, const char* comando, int tag = 0) {
  // Once comando is set, Comando() returns it instead of nombre, so the item keeps its own object
  // name but shares the enabling rule of the command it runs. The tag is overwritten as well, with
  // 0 when none is passed, so a tag given to the row earlier does not survive this call.
  c.comando = comando;
  c.tag = tag;
  return c;
}
// Only sets a flag: the row stays in the table, keeps its place in the menus and is still found by
// name.
constexpr ComandoDeDatos Oculto(ComandoDeDatos c) {
  c.oculto = true;
  return c;
}
constexpr ComandoDeDatos Tag(ComandoDeDatos c, int tag) {
  c.tag = tag;
  return c;
}

// The type items of one "Tipo de dato" submenu, dispatched by tag to the type change.
#define TIPOS(entero, real, categoria, caracteres, fecha)                      \
  Gemelo(C(entero, T::Entero), "CambiarTipoDato", 1),                          \
      Gemelo(C(real, T::Real), "CambiarTipoDato", 2),                          \
      Gemelo(C(categoria, T::Categoria), "CambiarTipoDato", 4),                \
      Oculto(Gemelo(C(caracteres, T::DatosCaracteres), "CambiarTipoDato", 5)), \
      Gemelo(C(fecha, T::Fecha), "CambiarTipoDato", 6)

// The eleven items of one "Decimales" submenu, named after it.
#define DECIMALES(m)                                                                  \
  D(m "_0", 0), D(m "_1", 1), D(m "_2", 2), D(m "_3", 3), D(m "_4", 4), D(m "_5", 5), \
      D(m "_6", 6), D(m "_7", 7), D(m "_8", 8), D(m "_9", 9), D(m "_10", 10)

// A decimals item: its caption is its number, which is also its tag.
constexpr ComandoDeDatos D(const char* nombre, int decimales) {
  // Every decimals item of both submenus runs the same command and differs by tag alone.
  // "ItemDecimales_3" and "ItemDecimales1_3" both give "Decimales1Click" from Comando() with tag
  // 3, so one rule in kReglas covers them all. The caption stays empty here, so whoever builds the
  // menu has to take it from the tag.
  ComandoDeDatos c;
  c.nombre = nombre;
  c.comando = "Decimales1Click";
  c.tag = decimales;
  return c;
}

// The names are the keys that tie the tables together: the place lists below refer to a row by
// nombre, and kReglas by what Comando() returns. A second row with the same nombre would never be
// found, because ComandoDeDatosLlamado stops at the first. "CambiarTipoDato", "CambiarAlineacion"
// and "Decimales1Click" occur only as targets, told apart by tag, and have no row of their own, so
// looking them up by name gives null.
const auto kComandos = std::to_array<ComandoDeDatos>({
    // Rows.
    C("ItemNuevaFila", T::DatosNuevaFila),
    Gemelo(C("ItemNuevaFila1", T::DatosNuevaFila), "ItemNuevaFila"),
    Icono(A("ActionInsertarFila", T::DatosInsertarFila, T::DatosInsertarFila), "insertar_fila"),
    Icono(A("ActionEliminarFila", T::DatosEliminarFila, T::DatosEliminarFila), "eliminar_fila"),
    Icono(A("ActionDesactivarSeleccion", T::DatosDesactivarSeleccion, T::DatosDesactivarSeleccion),
          "desactivar_seleccion"),
    Icono(A("ActionDesactivarsNoSeleccionados", T::DatosDesactivarNoSeleccionados,
            T::DatosDesactivarNoSeleccionados),
          "desactivar_no_seleccionados"),
    Icono(A("ActionActivarSeleccion", T::DatosActivarSeleccion, T::DatosActivarSeleccion),
          "activar_seleccion"),
    Icono(A("ActionInvertirActivacion", T::DatosInvertirActivacion, T::DatosInvertirActivacion),
          "invertir_activacion"),
    Icono(A("ActionDesactivarCasosDatosFaltantes", T::DatosDesactivarDatosFaltantes,
            T::DatosDesactivarDatosFaltantes),
          "desactivar_faltantes"),
    Atajo(C("ItemSeleccionarcasos", T::DatosSeleccionarCasos), "Ctrl+K"),
    // Columns.
    Icono(A("ActionAgregarColumna", T::DatosNuevaColumna, T::HintDatosNuevaColumna),
          "agregar_columna"),
    Icono(A("ActionInsertarColumna", T::DatosInsertarColumna, T::DatosInsertarColumna),
          "insertar_columna"),
    Icono(A("ActionEliminarColumna", T::DatosEliminarColumna, T::DatosEliminarColumna),
          "eliminar_columna"),
    Icono(A("ActionEditarCategorias", T::DatosEditarCategorias, T::HintDatosEditarCategorias),
          "editar_categorias"),
    C("ActionEditarEtiquetas", T::DatosEditarEtiquetas),
    Gemelo(C("ItemEditarEtiquetas1", T::DatosEditarEtiquetas), "ActionEditarEtiquetas"),
    A("ActionsLeerEtiquetas", T::DatosLeerEtiquetas, T::HintDatosLeerEtiquetas),
    TIPOS("ItemEntero", "ItemReal", "ItemCategoria", "ItemCaracteres", "ItemFecha1"),
    TIPOS("Entero1", "Real1", "Categorico1", "Caracteres1", "Fecha1"),
    TIPOS("ItemEntero1", "ItemReal1", "ItemCategoria1", "ItemCaracteres1", "ItemFecha2"),
    Gemelo(C("ItemIzquierda", T::DatosIzquierda), "CambiarAlineacion", 1),
    Gemelo(C("ItemCentro", T::DatosCentro), "CambiarAlineacion", 2),
    Gemelo(C("ItemDerecha", T::DatosDerecha), "CambiarAlineacion", 3),
    Gemelo(C("ItemIzquierda1", T::DatosIzquierda), "CambiarAlineacion", 1),
    Gemelo(C("ItemCentro1", T::DatosCentro), "CambiarAlineacion", 2),
    Gemelo(C("ItemDerecha1", T::DatosDerecha), "CambiarAlineacion", 3),
    Icono(Gemelo(I("ActionAlinearAlaIzquierda", T::HintDatosAlinearIzquierda), "CambiarAlineacion",
                 1),
          "alinear_izquierda"),
    Icono(Gemelo(I("ActionCentrar", T::HintDatosCentrar), "CambiarAlineacion", 2), "centrar"),
    Icono(Gemelo(I("ActionAlinearAlaDerecha", T::HintDatosAlinearDerecha), "CambiarAlineacion", 3),
          "alinear_derecha"),
    DECIMALES("ItemDecimales"),
    DECIMALES("ItemDecimales1"),
    Icono(I("ActionIncrementarDecimales", T::HintDatosIncrementarDecimales),
          "incrementar_decimales"),
    Icono(I("ActionDisminuirDecimales", T::HintDatosDisminuirDecimales), "disminuir_decimales"),
    Atajo(
        A("ActionAdministrarVariables", T::DatosAdministrarVariables, T::DatosAdministrarVariables),
        "Ctrl+E"),
    C("ActionCategorizarPorIntervalos", T::DatosCategorizarPorIntervalos),
    C("ActionAsignandocategorasporvalores", T::DatosCategoriasPorValores),
    // The fillers of the three "Llenar ..." submenus.
    Atajo(C("ItemLlenarHaciaAbajo", T::DatosLlenarHaciaAbajo), "Ctrl+D"),
    C("ItemLlenarConSecuencia", T::DatosLlenarConSecuencia),
    C("ItemLlenarConUniforme", T::DatosLlenarConUniforme),
    C("ItemLlenarConNormalEstandar", T::DatosLlenarConNormal),
    C("ItemLlenarConOtros", T::DatosLlenarConOtros),
    Gemelo(C("Completandohaciaabajo1", T::DatosLlenarHaciaAbajo), "ItemLlenarHaciaAbajo"),
    Gemelo(C("Consecuencia", T::DatosLlenarConSecuencia), "ItemLlenarConSecuencia"),
    Gemelo(C("ConUniforme", T::DatosLlenarConUniforme), "ItemLlenarConUniforme"),
    Gemelo(C("ConNormalEstandar", T::DatosLlenarConNormal), "ItemLlenarConNormalEstandar"),
    Gemelo(C("ConOtros", T::DatosLlenarConOtros), "ItemLlenarConOtros"),
    Gemelo(C("ItemLlenarHaciaAbajo1", T::DatosLlenarHaciaAbajo), "ItemLlenarHaciaAbajo"),
    Gemelo(C("ItemLlenarConSecuencia1", T::DatosLlenarConSecuencia), "ItemLlenarConSecuencia"),
    Gemelo(C("ItemLlenarConUniforme1", T::DatosLlenarConUniforme), "ItemLlenarConUniforme"),
    Gemelo(C("ItemLlenarConNormalEstandar1", T::DatosLlenarConNormal),
           "ItemLlenarConNormalEstandar"),
    Gemelo(C("ItemLlenarConOtros1", T::DatosLlenarConOtros), "ItemLlenarConOtros"),
    Atajo(A("ActionOcultar", T::DatosOcultar, T::DatosOcultar), "Ctrl+Alt+L"),
    A("ActionAgrupar", T::DatosAgrupar, T::DatosAgrupar),
    A("ActionGenerarClasificacionPorCodigoDeColores", T::DatosClasificacionPorColores,
      T::DatosClasificacionPorColores),
    // The table as a whole.
    Atajo(C("ItemAjustarAnchoColumnas", T::DatosAjustarAnchoColumnas), "Ctrl+L"),
    Icono(A("ActionOrdenar", T::Ordenar, T::Ordenar), "ordenar"),
    Atajo(C("ItemTransformar", T::DatosTransformar), "Ctrl+T"),
    Gemelo(C("ItemTransformar1", T::DatosTransformar), "ItemTransformar"),
    C("ItemCrearVariablesDummy", T::DatosCrearVariablesDummy),
    Gemelo(C("ItemCrearVariablesDummy1", T::DatosCrearVariablesDummy), "ItemCrearVariablesDummy"),
    Atajo(C("ItemFormulas", T::DatosFormulas), "Ctrl+F"),
    Atajo(C("ItemBuscar", T::DatosBuscar), "Ctrl+B"),
    Gemelo(C("ItemBuscar1", T::DatosBuscar), "ItemBuscar"),
    C("ItemRemuestreo", T::DatosRemuestreo),
    Icono(A("ActionDataColorSelect", T::DatosColorearSeleccion, T::DatosColorearSeleccion),
          "colorear_seleccion"),
    Gemelo(C("ItemColorearSeleccion1", T::DatosColorearSeleccion), "ActionDataColorSelect"),
    C("ItemsConcatenarHorizontalmente", T::DatosHorizontalmente),
    C("ItemConcatenarVerticalmente", T::DatosVerticalmente),
    C("ItemPartircionartabla", T::DatosParticionarTabla),
    C("ItemExtenderverticalmente", T::DatosExtenderVerticalmente),
    C("ItemExpandirfilascomocolumnas", T::DatosExpandirFilasComoColumnas),
    A("ActionExtraerCasosActivos", T::DatosExtraerCasosActivos, T::DatosExtraerCasosActivos),
    A("ActionEliminarDatosDesactivados", T::DatosEliminarDesactivados,
      T::DatosEliminarDesactivados),
    C("ItemSeleccionarregistrosnicos", T::DatosCasosNoDuplicados),
    Icono(A("ActionCruzarColumnas", T::DatosCruzarColumnas, T::DatosCruzarColumnas),
          "cruzar_columnas"),
    C("ActionSepararCategorias", T::DatosSepararCategorias),
    C("Action_actualizar", T::DatosActualizar),
    Atajo(C("ActionCopiarNombreYDescripcionDeVariables", T::DatosCopiarEstructura), "Ctrl+Alt+C"),
    // The hint and icon change with the table's description.
    Icono(Atajo(A("ActionMostrarEditarDescripcion", T::DatosMostrarEditarDescripcion,
                  T::DatosMostrarEditarDescripcion),
                "F2"),
          "mostrar_descripcion"),
    // The month converter's item, never shown: reached through its launcher.
    Oculto(C("ItemConvertirMesANumero", T::DatosConvertirMesANumero)),
    // The pop-up's clipboard and undo items.
    C("ItemDatosCortar", T::ItemCortar),
    C("ItemDatosCopiar", T::ItemCopiar),
    C("ItemDatosPegar", T::ItemPegar),
    C("ItemDatosCopiarConNombres", T::DatosCopiarConNombres),
    C("ItemDatosPegarConNombres", T::DatosPegarConNombres),
    C("ItemDatosLimpiar", T::DatosLimpiar),
    C("ItemDatosDeshacer", T::ItemDeshacer),
    // Hidden items of the pop-up.
    Oculto(Gemelo(C("ItemBorrarSeleccion", T::DatosBorrarSeleccion), "ItemDatosLimpiar")),
    Oculto(Gemelo(C("ItemFuente", T::ItemTipografia), "ActionCambiarTipografia")),
    Oculto(Gemelo(C("ItemBarradeherrmientas", T::DatosBarraDeHerramientas),
                  "ActionMostrarOcultarToolBar")),
    C("ActionMostrarOcultarToolBar", T::DatosBarraDeHerramientas),
    // Tool-bar actions.
    Icono(A("ActionGuardar", T::ItemGuardarTabla, T::HintGuardarTabla), "guardar"),
    Icono(A("ActionGuardarComo", T::ItemGuardarTablaComo, T::HintGuardarTablaComo), "guardar_como"),
    Icono(Atajo(I("ActionEditCopy", T::ItemCopiar), "Ctrl+C"), "copiar"),
    Icono(Atajo(I("ActionEditPaste", T::ItemPegar), "Ctrl+V"), "pegar"),
    Icono(I("ActionPrint", T::ItemImprimir), "imprimir"),
    Icono(I("ActionCambiarTipografia", T::ItemTipografia), "tipografia"),
    Icono(Atajo(I("ActionAgrandarLetras", T::HintAgrandarLetras), "Ctrl+Up"), "agrandar_letras"),
    Icono(Atajo(I("ActionAchicarLetras", T::HintAchicarLetras), "Ctrl+Down"), "achicar_letras"),
    // The status-bar buttons.
    Icono(I("ActionBuscarMinimo", T::HintBuscarMinimo), "buscar_minimo"),
    Icono(I("ActionBuscarMaximo", T::HintBuscarMaximo), "buscar_maximo"),
    Icono(I("ActionContarFrecuencias", T::HintContarFrecuencias), "contar_frecuencias"),
    // In the action list only.
    Icono(I("ActionUnChild", T::HintDatosComoVentanaIndependiente), "ventana_independiente"),
});

#undef TIPOS
#undef DECIMALES

// Places; a submenu's items follow it one level deeper.
constexpr LugarDeComando L(const char* nombre, int nivel = 0) { return {nivel, nombre, {}}; }
// The filled title is what makes EsSubmenu() true. The name belongs to the submenu itself and need
// not have a row in kComandos: "ItemDecimales" has none, yet it has a rule in kReglas.
constexpr LugarDeComando S(const char* nombre, IdTexto titulo, int nivel = 0) {
  return {nivel, nombre, titulo};
}

// Expands to the submenu's row and its five items one level deeper: with nivel 1 the submenu
// stands at 1 and the items at 2. The item names are parameters because each copy of the submenu
// has its own, and they must be the names given to one TIPOS call in kComandos, or the place
// refers to a command that does not exist.
#define LUGARES_TIPOS(menu, nivel, entero, real, categoria, caracteres, fecha)  \
  S(menu, T::DatosTipoDeDato, nivel), L(entero, nivel + 1), L(real, nivel + 1), \
      L(categoria, nivel + 1), L(caracteres, nivel + 1), L(fecha, nivel + 1)
// The three names must be those of one group of alignment items in kComandos, where the tags 1, 2
// and 3 tell left, centre and right apart. The tool bar has its own actions for the same command
// and does not use this macro.
#define LUGARES_ALINEACION(menu, nivel, izquierda, centro, derecha)                  \
  S(menu, T::DatosAlineacion, nivel), L(izquierda, nivel + 1), L(centro, nivel + 1), \
      L(derecha, nivel + 1)
// Builds the item names by joining string literals, with the same suffixes "_0" to "_10" as
// DECIMALES. The argument must therefore be a literal, and the same one in both macros:
// "ItemDecimales" at level 1 places "ItemDecimales_0" to "ItemDecimales_10" at level 2.
#define LUGARES_DECIMALES(m, n)                                                                 \
  S(m, T::ItemDecimales, n), L(m "_0", n + 1), L(m "_1", n + 1), L(m "_2", n + 1),              \
      L(m "_3", n + 1), L(m "_4", n + 1), L(m "_5", n + 1), L(m "_6", n + 1), L(m "_7", n + 1), \
      L(m "_8", n + 1), L(m "_9", n + 1), L(m "_10", n + 1)
// Here only the submenu's name changes between copies. The two items are the actions themselves,
// placed again under the same names, so they need no twins in kComandos and one rule each covers
// every place.
#define LUGARES_CATEGORIZAR(menu, nivel)                                               \
  S(menu, T::DatosCategorizar, nivel), L("ActionCategorizarPorIntervalos", nivel + 1), \
      L("ActionAsignandocategorasporvalores", nivel + 1)
// The copy under "ItemLlenarCon" holds the commands themselves; the other two hold twins with
// their own names, which Gemelo points back at those commands. A new filler needs a row and a twin
// for each copy in kComandos, as well as a parameter here.
#define LUGARES_LLENAR(menu, nivel, abajo, secuencia, uniforme, normal, otros)  \
  S(menu, T::DatosLlenar, nivel), L(abajo, nivel + 1), L(secuencia, nivel + 1), \
      L(uniforme, nivel + 1), L(normal, nivel + 1), L(otros, nivel + 1)

// The order of the rows is the order in the menu, and nesting follows from the levels alone.
// "ItemAccionesSobreLasFilas" at level 0 takes the rows at level 1 after it, until
// "ItemAccionesSobreLasColumnas" returns to level 0 and opens the next submenu. Moving a submenu's
// row without its items would hang those items on whatever submenu comes before them. A command
// may stand more than once, as "ActionAdministrarVariables" does, inside the columns submenu and
// again at the top level.
const auto kMenuDatos = std::to_array<LugarDeComando>({
    S("ItemAccionesSobreLasFilas", T::DatosAccionesSobreLasFilas),
    L("ItemNuevaFila", 1),
    L("ActionInsertarFila", 1),
    L("ActionEliminarFila", 1),
    L("ActionDesactivarSeleccion", 1),
    L("ActionDesactivarsNoSeleccionados", 1),
    L("ActionActivarSeleccion", 1),
    L("ActionInvertirActivacion", 1),
    L("ItemSeleccionarcasos", 1),
    S("ItemAccionesSobreLasColumnas", T::DatosAccionesSobreLasColumnas),
    L("ActionAgregarColumna", 1),
    L("ActionInsertarColumna", 1),
    L("ActionEliminarColumna", 1),
    L("ActionEditarCategorias", 1),
    L("ActionEditarEtiquetas", 1),
    L("ActionsLeerEtiquetas", 1),
    LUGARES_TIPOS("ItemTipodeDato", 1, "ItemEntero", "ItemReal", "ItemCategoria", "ItemCaracteres",
                  "ItemFecha1"),
    LUGARES_ALINEACION("ItemAlineacion", 1, "ItemIzquierda", "ItemCentro", "ItemDerecha"),
    LUGARES_DECIMALES("ItemDecimales", 1),
    L("-", 1),
    L("ActionAdministrarVariables", 1),
    LUGARES_CATEGORIZAR("ItemCategorizar", 1),
    LUGARES_LLENAR("ItemLlenarCon", 1, "ItemLlenarHaciaAbajo", "ItemLlenarConSecuencia",
                   "ItemLlenarConUniforme", "ItemLlenarConNormalEstandar", "ItemLlenarConOtros"),
    L("ActionOcultar", 1),
    L("ActionAgrupar", 1),
    L("ActionGenerarClasificacionPorCodigoDeColores", 1),
    L("-"),
    L("ActionAdministrarVariables"),
    LUGARES_TIPOS("Tipodedato1", 0, "Entero1", "Real1", "Categorico1", "Caracteres1", "Fecha1"),
    L("ItemAjustarAnchoColumnas"),
    L("-"),
    L("ActionOrdenar"),
    L("ItemTransformar"),
    L("ItemCrearVariablesDummy"),
    L("ItemFormulas"),
    L("ItemBuscar"),
    L("ItemRemuestreo"),
    L("ActionDataColorSelect"),
    L("-"),
    S("ItemConcatenartabla", T::DatosUnirTablas),
    L("ItemsConcatenarHorizontalmente", 1),
    L("ItemConcatenarVerticalmente", 1),
    L("ItemPartircionartabla"),
    L("ItemExtenderverticalmente"),
    L("ItemExpandirfilascomocolumnas"),
    L("-"),
    L("ActionDesactivarSeleccion"),
    L("ActionDesactivarsNoSeleccionados"),
    L("ActionActivarSeleccion"),
    L("ActionDesactivarCasosDatosFaltantes"),
    L("ActionInvertirActivacion"),
    L("-"),
    L("ActionExtraerCasosActivos"),
    L("ActionEliminarDatosDesactivados"),
    L("ItemSeleccionarregistrosnicos"),
    L("-"),
    LUGARES_CATEGORIZAR("Categorizar1", 0),
    LUGARES_LLENAR("Llenarcon1", 0, "Completandohaciaabajo1", "Consecuencia", "ConUniforme",
                   "ConNormalEstandar", "ConOtros"),
    L("ActionCruzarColumnas"),
    L("ActionSepararCategorias"),
    L("Action_actualizar"),
    L("-"),
    L("ActionCopiarNombreYDescripcionDeVariables"),
    L("ActionMostrarEditarDescripcion"),
    L("ItemConvertirMesANumero"),
});

// Where an entry is an action shared with the "Datos" menu it stands under the same name, as
// "ActionInsertarFila" does; where it is a plain item it stands as a twin, as "ItemNuevaFila1"
// does for "ItemNuevaFila". The submenus are all at level 0 here, so no item lies deeper than
// level 1. The last three rows have a place although their commands carry the oculto flag.
const auto kMenuEmergente = std::to_array<LugarDeComando>({
    L("ItemDatosCortar"),
    L("ItemDatosCopiar"),
    L("ItemDatosPegar"),
    L("ItemDatosCopiarConNombres"),
    L("ItemDatosPegarConNombres"),
    L("ItemDatosLimpiar"),
    L("ItemDatosDeshacer"),
    L("-"),
    L("ItemNuevaFila1"),
    L("ActionInsertarFila"),
    L("ActionEliminarFila"),
    L("ActionDesactivarSeleccion"),
    L("ActionDesactivarsNoSeleccionados"),
    L("ActionActivarSeleccion"),
    L("ActionInvertirActivacion"),
    L("-"),
    L("ActionAgregarColumna"),
    L("ActionInsertarColumna"),
    L("ActionEliminarColumna"),
    L("-"),
    L("ItemEditarEtiquetas1"),
    LUGARES_TIPOS("ItemTipoDeDato1", 0, "ItemEntero1", "ItemReal1", "ItemCategoria1",
                  "ItemCaracteres1", "ItemFecha2"),
    LUGARES_ALINEACION("ItemAlineacion1", 0, "ItemIzquierda1", "ItemCentro1", "ItemDerecha1"),
    LUGARES_DECIMALES("ItemDecimales1", 0),
    L("-"),
    LUGARES_CATEGORIZAR("ItemCategorizar1", 0),
    L("ActionEditarCategorias"),
    L("ItemTransformar1"),
    L("ItemCrearVariablesDummy1"),
    LUGARES_LLENAR("ItemLlenarCon1", 0, "ItemLlenarHaciaAbajo1", "ItemLlenarConSecuencia1",
                   "ItemLlenarConUniforme1", "ItemLlenarConNormalEstandar1", "ItemLlenarConOtros1"),
    L("ItemBuscar1"),
    L("ItemColorearSeleccion1"),
    L("Action_actualizar"),
    L("ActionCopiarNombreYDescripcionDeVariables"),
    L("ActionAgrupar"),
    L("ActionOcultar"),
    // Hidden: reached by their commands only.
    L("ItemBarradeherrmientas"),
    L("ItemFuente"),
    L("ItemBorrarSeleccion"),
});

#undef LUGARES_TIPOS
#undef LUGARES_ALINEACION
#undef LUGARES_DECIMALES
#undef LUGARES_CATEGORIZAR
#undef LUGARES_LLENAR

// A flat list: every row is at level 0 and none opens a submenu. Each command placed here has an
// icon in kComandos, and several have no caption at all, so one added without an icon could have
// nothing to show on its button.
const auto kBarra = std::to_array<LugarDeComando>({
    L("ActionGuardar"),
    L("ActionGuardarComo"),
    L("-"),
    L("ActionEditCopy"),
    L("ActionEditPaste"),
    L("ActionPrint"),
    L("-"),
    L("ActionCambiarTipografia"),
    L("ActionAgrandarLetras"),
    L("ActionAchicarLetras"),
    L("ActionDisminuirDecimales"),
    L("ActionIncrementarDecimales"),
    L("ActionAlinearAlaIzquierda"),
    L("ActionCentrar"),
    L("ActionAlinearAlaDerecha"),
    L("ActionDataColorSelect"),
    L("-"),
    L("ActionInsertarFila"),
    L("ActionEliminarFila"),
    L("ActionInsertarColumna"),
    L("ActionAgregarColumna"),
    L("ActionEliminarColumna"),
    L("-"),
    L("ActionCruzarColumnas"),
    L("-"),
    L("ActionOrdenar"),
    L("ActionEditarCategorias"),
    L("-"),
    L("ActionDesactivarSeleccion"),
    L("ActionActivarSeleccion"),
    L("ActionInvertirActivacion"),
    L("ActionDesactivarsNoSeleccionados"),
    L("ActionDesactivarCasosDatosFaltantes"),
    L("-"),
    L("ActionMostrarEditarDescripcion"),
});

// Works by exclusion: every type except these two passes, tdEntero included, and so would a type
// added to the enumeration later. Excluding tdIndefinido is what disables the decimals commands
// when the selection's left edge lies outside the table.
bool TipoConDecimales(TTipoDato t) { return t != tdIndefinido && t != tdCategoria; }
// Works by listing what it accepts, the opposite of TipoConDecimales, so a new type stays out
// until it is named here. The undefined type that TipoIzquierdo gives outside the table is refused
// too.
bool TipoNumerico(TTipoDato t) { return t == tdEntero || t == tdReal; }

// Whole rows: the selection spans every column and lies within the rows.
bool FilasEnteras(const EstadoDeComandos& e) {
  // Relies on a normalised rectangle, as EstadoDeLaTabla stores it; with left and right swapped
  // the comparison would fail for a valid selection. In a table of 4 columns and 10 rows, columns
  // 1 to 4 with rows 3 to 5 pass. A top of 0 is refused because data rows start at 1. With no rows
  // the result is false, since the top cannot be at least 1 while the bottom is at most 0.
  const TGridRect& s = e.seleccion;
  return e.columnas > 0 && s.Left == 1 && s.Right == e.columnas && s.Top >= 1 &&
         s.Bottom <= e.filas;
}
// Whole columns: the selection spans every row and lies within the columns.
bool ColumnasEnteras(const EstadoDeComandos& e) {
  // The same test with rows and columns exchanged: in a table of 10 rows and 4 columns, rows 1 to
  // 10 with columns 2 to 3 pass, and a left edge of 0 is refused. A selection of the whole table
  // satisfies both this and FilasEnteras, which is why the NoTodas variants exist.
  const TGridRect& s = e.seleccion;
  return e.filas > 0 && s.Top == 1 && s.Bottom == e.filas && s.Left >= 1 && s.Right <= e.columnas;
}

// The condition is a plain function pointer, so it can be a free function or a lambda without
// captures. All it may depend on has to come in through EstadoDeComandos; a rule that needs a new
// fact needs a new field there, filled by EstadoDeLaTabla.
struct Regla {
  std::string_view comando;
  bool (*habilitado)(const EstadoDeComandos&);
};

// The keys are names as Comando() gives them, so a twin takes the rule of its target and needs no
// row. "ItemDecimales" and "ItemDecimales1" are the submenus themselves, while "Decimales1Click"
// covers the items inside them; the three rows use the same condition and should change together.
// Inserting a row accepts any whole rows, but deleting refuses a selection of them all; for
// columns, both commands refuse it.
constexpr auto kReglas = std::to_array<Regla>({
    {"ActionInsertarFila", FilasEnteras},
    {"ActionEliminarFila", FilasEnterasNoTodas},
    {"ActionInsertarColumna", ColumnasEnterasNoTodas},
    {"ActionEliminarColumna", ColumnasEnterasNoTodas},
    {"ActionEditarCategorias",
     [](const EstadoDeComandos& e) {
       // Judged by the active table, unlike the decimals and categorising rules, which read the
       // type from the window's own table. The two can differ when another window's table is
       // active.
       return e.hayTablaActiva && e.tipoIzquierdoDeLaActiva == tdCategoria;
     }},
    {"ActionIncrementarDecimales",
     [](const EstadoDeComandos& e) { return TipoConDecimales(e.tipoIzquierdo); }},
    {"ActionDisminuirDecimales",
     [](const EstadoDeComandos& e) { return TipoConDecimales(e.tipoIzquierdo); }},
    {"Decimales1Click",
     [](const EstadoDeComandos& e) { return TipoConDecimales(e.tipoIzquierdo); }},
    {"ItemDecimales", [](const EstadoDeComandos& e) { return TipoConDecimales(e.tipoIzquierdo); }},
    {"ItemDecimales1", [](const EstadoDeComandos& e) { return TipoConDecimales(e.tipoIzquierdo); }},
    {"ActionCategorizarPorIntervalos",
     [](const EstadoDeComandos& e) { return TipoNumerico(e.tipoIzquierdo); }},
    {"ActionAsignandocategorasporvalores",
     [](const EstadoDeComandos& e) { return TipoNumerico(e.tipoIzquierdo); }},
    {"ActionOcultar", ColumnasEnteras},
    {"ActionAgrupar",
     [](const EstadoDeComandos& e) {
       // Grouping needs at least two columns: a selection from column 2 to column 2 is refused,
       // one from 2 to 3 passes if it spans every row.
       return e.seleccion.Right > e.seleccion.Left && ColumnasEnteras(e);
     }},
    {"ActionGenerarClasificacionPorCodigoDeColores",
     [](const EstadoDeComandos& e) { return e.seleccionDeColumnas; }},
    {"ActionOrdenar", [](const EstadoDeComandos& e) { return e.hayTablaActiva; }},
    {"ActionExtraerCasosActivos",
     [](const EstadoDeComandos& e) { return e.casosDesactivados > 0; }},
    {"ActionEliminarDatosDesactivados",
     [](const EstadoDeComandos& e) { return e.casosDesactivados > 0; }},
    {"Action_actualizar", [](const EstadoDeComandos& e) { return e.seleccion.Left > 0; }},
    {"ActionGuardar", [](const EstadoDeComandos& e) { return e.editada; }},
    {"ActionEditPaste", [](const EstadoDeComandos& e) { return e.pegadoDisponible; }},
});

// The type of the selection's leftmost column; undefined outside the table.
TTipoDato TipoIzquierdo(const TGrilla& t, const TGridRect& s) {
  // The range is checked first, so that the calls below are made only for indices from 0 to the
  // number of columns. With 5 columns, -1 and 6 both end here.
  if (s.Left < 0 || s.Left > t.LeerNroCampos()) return tdIndefinido;
  // Column 0 skips this test and goes straight to LeerTipoDato; for the others an index within
  // range is not enough, as the column itself must be there.
  if (s.Left > 0 && !t.LeerColumnas(s.Left)) return tdIndefinido;
  return t.LeerTipoDato(s.Left);
}

// Orders each axis on its own, so a selection made from any corner gives the same rectangle: left
// 5, top 8, right 2, bottom 3 becomes left 2, top 3, right 5, bottom 8. The rules compare edges
// directly and depend on this.
TGridRect Normalizado(const TGridRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

}  // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep it,
// or pointers to its rows, without copying.
std::span<const ComandoDeDatos> ComandosDeDatos() { return kComandos; }

// Compares the text of the names, case included, and searches nombre only. Asking for
// "ItemNuevaFila1" returns the twin's own row, whose Comando() then gives "ItemNuevaFila".
const ComandoDeDatos* ComandoDeDatosLlamado(std::string_view nombre) {
  for (const ComandoDeDatos& c : kComandos)
    if (nombre == c.nombre) return &c;
  // Callers must expect null: separators, submenu names and commands that exist only as targets
  // have no row.
  return nullptr;
}

// This list and the next two are to be read from front to back, since a row's level has meaning
// only in relation to the rows before it.
std::span<const LugarDeComando> LugaresDelMenuDatos() { return kMenuDatos; }
std::span<const LugarDeComando> LugaresDelMenuEmergente() { return kMenuEmergente; }
std::span<const LugarDeComando> LugaresDeLaBarra() { return kBarra; }

// Takes a snapshot: nothing in the result follows later changes, so it must be built again after
// the selection, the data or the active table changes and before the rules are asked.
EstadoDeComandos EstadoDeLaTabla(const TGrilla& tabla, const TGrilla* activa, bool pegado) {
  EstadoDeComandos e;
  e.filas = tabla.LeerNroRegistros();
  e.columnas = tabla.LeerNroCampos();
  // Normalised before TipoIzquierdo is called below, because that function takes Left as the
  // leftmost column without checking.
  e.seleccion = Normalizado(tabla.getSelection());
  e.seleccionDeColumnas = tabla.FSeleccionCol;
  e.casosDesactivados = tabla.Fcasosdesactivados;
  e.editada = tabla.FEditada;
  e.tipoIzquierdo = TipoIzquierdo(tabla, e.seleccion);
  e.hayTablaActiva = activa != nullptr;
  // Without an active table the type keeps its default, tdIndefinido. The active table's selection
  // is normalised here too, for the same reason as the window's own.
  if (activa)
    e.tipoIzquierdoDeLaActiva = TipoIzquierdo(*activa, Normalizado(activa->getSelection()));
  e.pegadoDisponible = pegado;
  return e;
}

// Expects the result of Comando(), not an item's own name: "ItemDecimales_3" matches no rule and
// would come out enabled in any state, while its command "Decimales1Click" is judged by the column
// type.
bool ComandoHabilitado(std::string_view comando, const EstadoDeComandos& e) {
  for (const Regla& r : kReglas)
    if (r.comando == comando) return r.habilitado(e);
  // A misspelt key in kReglas also ends here: it raises no error, and the command it was meant for
  // simply stays enabled.
  return true;
}

// With 10 rows, selecting rows 1 to 9 passes and rows 1 to 10 does not, so the delete command is
// never enabled for all the rows at once. In a table with a single row the result is always false.
bool FilasEnterasNoTodas(const EstadoDeComandos& e) {
  return FilasEnteras(e) && !(e.seleccion.Top == 1 && e.seleccion.Bottom == e.filas);
}

// The counterpart for columns, always false in a table with a single column. It can never hold
// together with FilasEnterasNoTodas: this one needs every row and leaves out some column, the
// other needs every column and leaves out some row.
bool ColumnasEnterasNoTodas(const EstadoDeComandos& e) {
  return ColumnasEnteras(e) && !(e.seleccion.Left == 1 && e.seleccion.Right == e.columnas);
}

}  // namespace corvana
