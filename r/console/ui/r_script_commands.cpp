/*
 * Describes the R script window's commands and menus as constant tables and hands them out as
 * read-only spans; nothing here creates an action or runs one. One table defines the commands, and
 * the other tables list their object names in menu order. The object name is the link between
 * them, so renaming a command means changing the menu tables and any code that looks the action up
 * by name. The order of the rows also matters, because a shortcut wanted by two commands is left
 * to the one that stands first.
 */
#include "r/console/ui/r_script_commands.h"

#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A value-initialised text id that fills the third field of rows without a text of their own
// there. In this table only ActionEjecutarScrip and ActionEliminarObjetos give a real one.
constexpr IdTexto kSinAyuda{};

// The symbol bar's insertion commands and the Sweave markup commands show their symbol.
#define CORVANA_SIMBOLO(nombre, texto) \
  { nombre, texto, kSinAyuda, "", "S", true }

// The fourth field is the shortcut, empty for none, and the fifth is a set of one-letter marks, so
// "14M" means three marks and not a number. Some marks follow the menu tables below: the rows with
// M are the commands of kMenuR and kAyudaR, and the rows with O are those of kMenuDeObjetosR. A
// command added to one of those menus should get the matching mark. Ctrl+C occurs twice, at
// EditCopy1 marked "1P" and at ItemCopiarNombreDeObjeto marked "O", so a shortcut alone does not
// identify a command. Rows marked S that need a shortcut are written out because the macro always
// leaves it empty.
const ComandoDeVentanaR kComandosDeVentanaR[] = {
    {"ActionCargarScript", Texto::CmdCargarScript, kSinAyuda, "Ctrl+O", "1M", true},
    {"ActionGuardarScript", Texto::CmdGuardar, kSinAyuda, "", "1M", true},
    {"GuardarScriptComo", Texto::CmdGuardarScriptComo, kSinAyuda, "", "1M", true},
    {"PrintDlg1", Texto::CmdImprimir, kSinAyuda, "Ctrl+P", "1", true},
    {"EditCopy1", Texto::ItemCopiar, kSinAyuda, "Ctrl+C", "1P", true},
    {"EditPaste1", Texto::ItemPegar, kSinAyuda, "Ctrl+V", "1P", true},
    {"EditUndo1", Texto::ItemDeshacer, kSinAyuda, "Ctrl+Z", "1P", true},
    {"EditCut1", Texto::ItemCortar, kSinAyuda, "Ctrl+X", "1P", true},
    {"EditSelectAll1", Texto::ItemSeleccionarTodo, kSinAyuda, "Ctrl+A", "1P", true},
    {"ActionRTF", Texto::CmdRtf, kSinAyuda, "Ctrl+Alt+C", "1", true},
    {"HelpContents1", Texto::CmdAyuda, kSinAyuda, "F1", "1MP", true},
    {"HelpTopicSearch1", Texto::CmdBuscarAyuda, kSinAyuda, "", "1MP", true},
    {"ActionRSiteSearch", Texto::CmdRSiteSearch, kSinAyuda, "", "1MP", true},
    {"ActionReferenceCard", Texto::CmdReferenceCard, kSinAyuda, "", "1M", true},
    {"FontEdit1", Texto::CmdFuente, kSinAyuda, "", "1", true},
    {"ActionMemoRAgrandarLetras", Texto::CmdAgrandarLetras, kSinAyuda, "", "1", true},
    {"ActionMemoRAchicarLetras", Texto::CmdAchicarLetras, kSinAyuda, "", "1", true},
    {"ActionEjecutarScrip", Texto::CmdEjecutarScript, Texto::HintEjecutarScript, "F9", "1", true},
    {"ActionEjecutarLinea", Texto::CmdEjecutarLinea, kSinAyuda, "Ctrl+R", "1M", true},
    {"ActionComentar", Texto::CmdComentar, kSinAyuda, "Ctrl+K", "1P", true},
    {"ActionInstalarPaquete", Texto::CmdInstalarPaquete, kSinAyuda, "", "14M", true},
    {"ActionInstalarPaqueteZipeado", Texto::CmdInstalarPaqueteZipeado, kSinAyuda, "", "14", true},
    {"ActionCargarPaquete", Texto::CmdCargarPaquete, kSinAyuda, "", "14M", true},
    {"ActionActualizarPaquetes", Texto::CmdActualizarPaquetes, kSinAyuda, "", "14M", true},
    {"ActionElegirUnEspejoCRAN", Texto::CmdElegirEspejoCran, kSinAyuda, "", "14M", true},
    {"ActionSeleccionarRepositorio", Texto::CmdSeleccionarRepositorio, kSinAyuda, "", "14M", true},
    {"ActionInstalarPaquetesZipeadosDesUnaCarpeta", Texto::CmdInstalarZipeadosDeCarpeta, kSinAyuda,
     "", "14M", true},
    {"ActionBuscar", Texto::CmdBuscar, kSinAyuda, "Ctrl+F", "1", true},
    {"ActionBuscarProx", Texto::CmdBuscarProximo, kSinAyuda, "F3", "1", true},
    {"ActionBuscarPrevio", Texto::CmdBuscarPrevio, kSinAyuda, "Shift+F3", "1", true},
    {"ActionBuscarReemplazar", Texto::CmdBuscarReemplazar, kSinAyuda, "", "1", true},
    {"ActionInformacion", Texto::CmdInformacion, kSinAyuda, "", "1", false},
    {"ActionProbarInterfaz", Texto::HintProbarInterfaz, kSinAyuda, "", "1", false},
    {"ActionCerrarScript", Texto::HintCerrarScript, kSinAyuda, "", "1", true},
    {"ActionUnChild", Texto::ComoVentanaIndependiente, kSinAyuda, "", "1", true},
    {"ActionStyle", Texto::CmdEstilo, kSinAyuda, "", "1", true},
    {"ActionEliminarOutput", Texto::CmdBorrar, kSinAyuda, "Ctrl+L", "2", true},
    {"ActionOutAgrandar", Texto::CmdAgrandarSalida, kSinAyuda, "", "2", true},
    {"ActionOutputAchicar", Texto::CmdAchicarSalida, kSinAyuda, "", "2", true},
    {"ActionOutputWidth", Texto::HintAnchoDeSalida, kSinAyuda, "", "2", true},
    {"ActionVentanaOutput", Texto::HintVentanaDeSalida, kSinAyuda, "", "2", true},
    {"ActionCargarTablaActivaComoDataFrame", Texto::CmdCargarTablaActiva, kSinAyuda, "", "3M",
     true},
    {"ActionTrasferirTablaMatizoVectorAunaTablaCorvana", Texto::CmdTransferirATabla, kSinAyuda, "",
     "3O", true},
    {"ActionEliminarObjetos", Texto::CmdEliminarObjetos, Texto::HintEliminarObjetos, "", "3",
     true},
    {"ActionCargarEspaciodeTrabajo", Texto::CmdCargarEspacioDeTrabajo, kSinAyuda, "", "3M", true},
    {"ActionSaveWorkSpaceAs", Texto::CmdGuardarEspacioComo, kSinAyuda, "", "3", true},
    {"ActionSaveWorkSpace", Texto::CmdGuardarEspacio, kSinAyuda, "", "3M", true},
    {"ActionCancel", Texto::HintReiniciarR, kSinAyuda, "", "3", true},
    {"ActionRenombrarObjeto", Texto::CmdRenombrar, kSinAyuda, "", "O", true},
    {"ItemCopiarNombreDeObjeto", Texto::CmdCopiarNombreDeObjeto, kSinAyuda, "Ctrl+C", "O", true},
    {"ActionNuevoScript", Texto::CmdNuevoScript, kSinAyuda, "", "L", true},
    {"ActionPanelesHorizontales", Texto::CmdPanelesHorizontales, kSinAyuda, "", "L", true},
    {"ActionPanelesVerticales", Texto::CmdPanelesVerticales, kSinAyuda, "", "L", true},
    {"ActionMostrarOcultarSimbolos", Texto::HintMostrarOcultarSimbolos, kSinAyuda, "", "L", true},
    CORVANA_SIMBOLO("ActionInsertaMas", Texto::SimboloMas),
    CORVANA_SIMBOLO("ActionInsertaMenos", Texto::SimboloMenos),
    CORVANA_SIMBOLO("ActionInsertaPor", Texto::SimboloPor),
    CORVANA_SIMBOLO("ActionInsertaDividir", Texto::SimboloDividir),
    CORVANA_SIMBOLO("ActionInsertaPotencia", Texto::SimboloPotencia),
    CORVANA_SIMBOLO("ActionInsertaIgual", Texto::SimboloIgual),
    CORVANA_SIMBOLO("ActionInsertaSimboloFormula", Texto::SimboloFormula),
    CORVANA_SIMBOLO("ActionInsertaParentesisIzq", Texto::SimboloParentesisIzq),
    CORVANA_SIMBOLO("InsertaParentesisDerecho", Texto::SimboloParentesisDer),
    CORVANA_SIMBOLO("ActionInsertaCorcheteIzq", Texto::SimboloCorcheteIzq),
    CORVANA_SIMBOLO("ActionInsertaCorcheteDerecho", Texto::SimboloCorcheteDer),
    CORVANA_SIMBOLO("ActionInsertaLlaveIzq", Texto::SimboloLlaveIzq),
    CORVANA_SIMBOLO("ActionInsertaLlaveDer", Texto::SimboloLlaveDer),
    CORVANA_SIMBOLO("ActionInsertaMenor", Texto::SimboloMenor),
    CORVANA_SIMBOLO("ActionInsertaMayor", Texto::SimboloMayor),
    CORVANA_SIMBOLO("ActionInsertaAdmiracion", Texto::SimboloAdmiracion),
    CORVANA_SIMBOLO("ActionInsertarAND", Texto::SimboloY),
    CORVANA_SIMBOLO("ActionInsertarOR", Texto::SimboloO),
    CORVANA_SIMBOLO("ActionInsertarComilla", Texto::SimboloComilla),
    CORVANA_SIMBOLO("Action1InsertarAsignacion", Texto::SimboloAsignacion),
    CORVANA_SIMBOLO("ActionInsertarCaracterdeComentario", Texto::SimboloComentario),
    CORVANA_SIMBOLO("Action1", Texto::SimboloAsignacionDoble),
    {"ActionInsertarProdutoMatrical", Texto::SimboloProductoMatricial, kSinAyuda, "Ctrl+0", "S",
     true},
    {"ActionExpresion", Texto::MarcaSexpr, kSinAyuda, "Ctrl+T", "S", true},
    {"ActionItalic", Texto::MarcaItalica, kSinAyuda, "Ctrl+I", "S", true},
    {"ActionBold", Texto::MarcaNegrita, kSinAyuda, "Ctrl+B", "S", true},
    {"ActionMath", Texto::MarcaMatematica, kSinAyuda, "Ctrl+M", "S", true},
    // Its Ctrl+K belongs to the comment command, which stands first.
    {"ActionIntertarCrunch", Texto::MarcaCrunch, kSinAyuda, "", "S", true},
    {"ActionInsertarFigura", Texto::MarcaFigura, kSinAyuda, "Ctrl+G", "S", true},
    {"ActionCite", Texto::MarcaCita, kSinAyuda, "", "S", true},
    {"ActionMostrarArgumentosdelaFuncion", Texto::CmdArgumentosDeLaFuncion, kSinAyuda, "Ctrl+H",
     "P", true},
    {"ActionAbrirTablaDatos", Texto::CmdAbrirTablaDatos, kSinAyuda, "", "M", true},
    {"ActionDataSetR", Texto::CmdDataSetR, kSinAyuda, "", "M", true},
    {"OpenSweaveRnwfiles", Texto::CmdAbrirSweave, kSinAyuda, "", "1M", true},
    {"ActionNewSweaveScript", Texto::CmdNuevoSweave, kSinAyuda, "", "L", true},
    {"ActionOpenContribution", Texto::CmdAbrirComplementos, kSinAyuda, "", "1L", false},
    {"ActionNuevaContribucion", Texto::CmdNuevoComplemento, kSinAyuda, "", "L", false},
    {"ActionSetAddOnDirectory", Texto::CmdDirectorioDeComplementos, kSinAyuda, "", "1LM", false},
    {"ActionSetWorkingDirectory", Texto::CmdDirectorioDeTrabajo, kSinAyuda, "", "M", true},
};

#undef CORVANA_SIMBOLO

// Entries are object names from the command table, in the order of the menu. A nullptr stands
// between groups and names no command, so code walking the table must test for it before using the
// entry as a string. The first entry, "Ayuda", has no row in the command table either, and a plain
// lookup by name would not find it; the help commands themselves are kept in kAyudaR.
const char* const kMenuR[] = {"Ayuda",
                              nullptr,
                              "ActionCargarScript",
                              "ActionGuardarScript",
                              "GuardarScriptComo",
                              "ActionCargarTablaActivaComoDataFrame",
                              "ActionAbrirTablaDatos",
                              nullptr,
                              "ActionCargarPaquete",
                              "ActionElegirUnEspejoCRAN",
                              "ActionSeleccionarRepositorio",
                              "ActionInstalarPaquete",
                              "ActionInstalarPaquetesZipeadosDesUnaCarpeta",
                              "ActionActualizarPaquetes",
                              nullptr,
                              "ActionSaveWorkSpace",
                              "ActionCargarEspaciodeTrabajo",
                              "ActionEjecutarLinea",
                              nullptr,
                              "ActionDataSetR",
                              "OpenSweaveRnwfiles",
                              nullptr,
                              "ActionSetAddOnDirectory",
                              "ActionSetWorkingDirectory"};

// The four help commands, held apart from kMenuR. The list has no nullptr and every name has a row
// in the command table. The first three also open the editor's menu, while ActionReferenceCard
// appears only here.
const char* const kAyudaR[] = {"HelpContents1", "HelpTopicSearch1", "ActionRSiteSearch",
                               "ActionReferenceCard"};

// All the commands named here carry the mark P in the command table, but the mark alone does not
// put a command in this menu: EditUndo1 and EditSelectAll1 have it too and are not listed. Adding
// a command therefore takes an entry here as well as the mark. As in kMenuR, a nullptr separates
// the groups and has to be tested for.
const char* const kMenuDelEditorR[] = {"HelpContents1",
                                       "HelpTopicSearch1",
                                       "ActionRSiteSearch",
                                       nullptr,
                                       "EditCopy1",
                                       "EditPaste1",
                                       "EditCut1",
                                       nullptr,
                                       "ActionMostrarArgumentosdelaFuncion",
                                       "ActionComentar"};

// These three names are exactly the rows marked O.
// ActionTrasferirTablaMatizoVectorAunaTablaCorvana is marked "3O", so it belongs to a second group
// besides this menu. There is no nullptr in this list.
const char* const kMenuDeObjetosR[] = {"ActionRenombrarObjeto", "ItemCopiarNombreDeObjeto",
                                       "ActionTrasferirTablaMatizoVectorAunaTablaCorvana"};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be updated. The array
// has static storage, which lets callers keep the span or pointers to its rows for as long as the
// program runs.
std::span<const ComandoDeVentanaR> ComandosDeVentanaR() { return kComandosDeVentanaR; }
// The span includes the nullptr entries and "Ayuda", so its size is larger than the number of
// commands in the menu.
std::span<const char* const> ItemsDelMenuR() { return kMenuR; }
// Each entry can be looked up directly in ComandosDeVentanaR, with no special cases.
std::span<const char* const> ItemsDeLaAyudaR() { return kAyudaR; }
// The size counts the two nullptr entries as well: ten entries stand for eight commands.
std::span<const char* const> ItemsDelMenuDelEditor() { return kMenuDelEditorR; }
// The entries hold names only; texts and shortcuts have to be taken from the matching row of
// ComandosDeVentanaR.
std::span<const char* const> ItemsDelMenuDeObjetos() { return kMenuDeObjetosR; }

}  // namespace corvana
