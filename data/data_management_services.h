// What the data layer asks of the data-management tools, which live above it: the formula
// calculator, the search dialog, the category dialogs, the Excel import dialog, the table
// description editor and the dialogs that run a data tool through an analysis operator.
// The data-management subsystem implements these and registers their factories at start-up;
// an empty factory means the tool is not there, and its command does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"

namespace corvana {

class OperadorDeAnalisis;  // data/analysis_services.h
class TGrilla;

// Modal results shared by the dialogs.
inline constexpr int ResultadoOK = 1;
inline constexpr int ResultadoCancelar = 2;

// The Excel import dialog ("Seleccione la celda inicial"): the caller lists the sheets and
// says how a sheet's preview (at most 20 rows by 20 columns) is read; the dialog shows the
// preview of the chosen sheet and lets the user pick the starting cell.
class DialogoImportacionExcel {
 public:
  virtual ~DialogoImportacionExcel() = default;
  using VistaPrevia = std::function<std::vector<std::vector<std::string>>(int hoja)>;
  // The sheet names (ListBox); a sheet is chosen by its position in the list plus 1.
  virtual void FijarHojas(const std::vector<std::string>& nombres, VistaPrevia vista) = 0;
  virtual int ShowModal() = 0;  // 1 OK
  virtual int HojaElegida() const = 0;
  // The preview's selected cell, 1-based.
  virtual int FilaInicial() const = 0;
  virtual int ColumnaInicial() const = 0;
  virtual bool cbNombresDeColumnas() const = 0;  // "Usar primera fila como  nombre de columna"
  virtual bool cbrespetarcolores() const = 0;    // "Importar colores"
};

// The formula calculator window: one "column = expression" line each, evaluated into the
// active table. Created on first use and kept for the rest of the run.
class VentanaCalculadora {
 public:
  virtual ~VentanaCalculadora() = default;
  virtual void Ocultar() = 0;
  // Memo1: the formula lines.
  virtual std::vector<std::string> Formulas() const = 0;
  virtual void FijarFormulas(const std::vector<std::string>& lineas) = 0;
  // Selects the first page of PageControl1 and runs its page-change handler.
  virtual void MostrarPrimeraPagina() = 0;
  virtual int ShowModal() = 0;
  virtual void MostrarNoModal() = 0;
};

// What the search dialog ("Buscar / reemplazar") hands to the search; the dialog keeps the
// options consistent with each other.
struct OpcionesDeBusqueda {
  std::string Edit;  // the text searched
  int rg = 0;        // 0 "=", 1 "<", 2 ">", 3 "<>"
  bool cbCeldaCompleta = true;
  bool cbReemplazar = false;
  std::string Edit1;  // replacement
  bool cbCasoContrario = false;
  std::string Edit2;      // replacement of the other cells
  bool cbOmitir = false;  // "Desactivar caso"
  bool cbActivarCasoContrario = false;
  bool cbColorear = false;
  TColor Color = 0xFFFFFF;  // white when the colour dialog was cancelled
};

class DialogoBuscarReemplazar {
 public:
  virtual ~DialogoBuscarReemplazar() = default;
  virtual int ShowModal() = 0;  // 1 OK
  virtual OpcionesDeBusqueda Opciones() const = 0;
  // The search puts a text it read as a date back into its field, in the short date form.
  enum class Campo { Edit, Edit1, Edit2 };
  virtual void FijarTexto(Campo campo, const std::string& texto) = 0;
};

// The column-categorisation dialog: what the data window sets before showing it, and what it
// reads after OK.
struct PedidoDeCategorizacion {
  TGrilla* LaGrilla = nullptr;
  int LaVariable = 0;
  std::vector<std::string> ListaCol;  // names offered for the target column
  std::string TextoDeListaCol;        // the name proposed: the preview's column 2 label
  double minimo = 0;
  double maximo = 0;
  std::string EdMin, EdMax, EdMin1, EdMax1;
  TGrilla* GrillaCate = nullptr;  // a two-column preview table
  int EFijo = 0;                  // number of intervals
  int SpinEditCatProb = 0;        // number of probability classes
  // Both spin fields run from 2 to this: the number of active rows (at least 2).
  int MaximoDeClases = 2;
};

struct CategorizacionElegida {
  std::string ListaCol;  // the target column's name
  bool cbSobreescribir = false;
  bool cbNumerica = false;
  bool cbDesendente = false;
  std::vector<std::string> LCategorias;        // category names in order ("C1", ...; "I", "S")
  std::vector<std::string> LLimites;           // the upper limit of each category, as text
  std::vector<std::string> categoriasPorFila;  // column 2 of GrillaCate: one per active row
};

class DialogoCategorizar {
 public:
  virtual ~DialogoCategorizar() = default;
  // Nothing when cancelled.
  virtual std::optional<CategorizacionElegida> Ejecutar(const PedidoDeCategorizacion& p) = 0;
};

// The category editor: renaming and grouping the categories of one column.
struct OpcionesDeUnificacion {
  bool cbMinusculasMayusculas = false;
  bool cbMayusculasAminusculas = false;
  bool cbMinMayIndistinguibles = false;
  bool cbEliminarEspacios = false;
  bool cbEspaciosadicionales = false;
  bool cbEliminaracentos = false;
  bool cbEliminarGuiones = false;
  bool cbEliminarGuionesBajos = false;
  bool cbEliminarPuntos = false;
  bool cbEliminarDosPuntos = false;
};

class EditorDeCategorias {
 public:
  virtual ~EditorDeCategorias() = default;
  static constexpr int maxnumerocategorias = 3000;
  // LabelCol and LColumnas, and the column's missing-value text.
  virtual void FijarColumna(const std::string& etiqueta, const std::string& columnas,
                            const std::string& FValorFaltante) = 0;
  // Loads the names as the first level of the outline.
  virtual void CargarNombres(const std::vector<std::string>& nombres) = 0;
  // Checks "Unificar categorías similares" and switches to the unification options.
  virtual void cbUnificarClick() = 0;
  // The state of "Unificar categorías similares" before the editor is shown.
  virtual void FijarUnificar(bool marcado, bool habilitado) = 0;
  // "Unificar categorías similares" is checked: OK unifies instead of renaming.
  virtual bool cbUnificar() const = 0;
  virtual int ShowModal() = 0;  // 1 OK
  // The new name of an old category after the renaming and grouping.
  virtual std::string NuevoNombre(const std::string& viejo) const = 0;
  // The first-level nodes of the outline: the new category names.
  virtual std::vector<std::string> NombresNuevos() const = 0;
  virtual OpcionesDeUnificacion Opciones() const = 0;
};

// How a categorical column becomes numeric.
struct CambioDeTipoElegido {
  // 0 consecutive numbers from 0, 1 from 1, 2 categories that are numbers become numbers.
  int rgTransformacion = 2;
  bool cbMismoCriterio = true;  // the same for every selected categorical column
};

class DialogoCambioDeTipo {
 public:
  virtual ~DialogoCambioDeTipo() = default;
  // Nothing when cancelled (modal result 2).
  virtual std::optional<CambioDeTipoElegido> Preguntar() = 0;
};

// Category names for the codes of one numeric column.
class DialogoCodigosACategorias {
 public:
  virtual ~DialogoCodigosACategorias() = default;
  // The modal result; 2 (Cancel) ends the caller's loop over columns.
  virtual int Ejecutar(TGrilla& tabla, int columna) = 0;
};

// Where a window stands and how big it is, in pixels.
struct GeometriaDeVentana {
  int height = 0;
  int width = 0;
  int left = 0;
  int top = 0;
};

// The rich-text editor of a table's description (RichEdit1), shown modally.
class DialogoDeTextoEnriquecido {
 public:
  virtual ~DialogoDeTextoEnriquecido() = default;
  // Loads the description into the editor: rich text when it is rich text, else plain.
  virtual void CargarTexto(const std::string& descripcion) = 0;
  // The editor's content as rich text (RTF), whatever form it was loaded in.
  virtual std::string Texto() const = 0;
  virtual void FijarAlto(int alto) = 0;
  virtual void FijarAncho(int ancho) = 0;
  virtual void FijarIzquierda(int izquierda) = 0;
  virtual void FijarArriba(int arriba) = 0;
  // The window's size and place when it closed.
  virtual GeometriaDeVentana Geometria() const = 0;
  virtual int ShowModal() = 0;  // 1 OK
};

// A dialog shown modally that does its own work (the variable administrator, the vertical
// joining of tables).
class DialogoModal {
 public:
  virtual ~DialogoModal() = default;
  virtual int ShowModal() = 0;
  // Closes a dialog that is kept for the run.
  virtual void Cerrar() {}
};

// A data tool run through its analysis operator (selector number 3).
class DialogoDeOperador {
 public:
  virtual ~DialogoDeOperador() = default;
  virtual OperadorDeAnalisis& Metodo() = 0;
  virtual void FijarTitulo(const std::string& /*titulo*/) {}
  // Closes a dialog that is kept for the run.
  virtual void Cerrar() {}
};

enum class HerramientaDeDatos {
  TFTransformdialog,
  TFDummyDialog,
  TFConcatenarLateralmenteDialog,
  TFParticionarTablaDlog,
  TFConcatenarColumnasVerticalmenteDialog,
  TFGenerarColumnasPCClassDialog,
  TFSelectorDeCasosDialog,  // kept for the run
  TFRemuestreoDialog,       // kept for the run
  TFormUniqueDialog,        // kept for the run
  TFSepararCategoriasDialog,
  TFCruzarCaterogiasDialog,
  TFConversionMesANumero,  // run on the analyses selector
};

struct RegistroDeGestionDeDatos {
  std::function<std::unique_ptr<DialogoImportacionExcel>()> TFExcelImportacionDlg;
  std::function<std::unique_ptr<VentanaCalculadora>()> TCalcularDialog;
  std::function<std::unique_ptr<DialogoBuscarReemplazar>()> TBuscarReemplazar;
  std::function<std::unique_ptr<DialogoCategorizar>()> TFormACategoria;
  std::function<std::unique_ptr<EditorDeCategorias>()> TEstrCategoria;
  std::function<std::unique_ptr<DialogoCambioDeTipo>()> TFMensajeCambioTipoDatosDialog;
  std::function<std::unique_ptr<DialogoCodigosACategorias>()> TFCodigosACategoriasDialog;
  std::function<std::unique_ptr<DialogoDeTextoEnriquecido>()> TFdialogRichEdit;
  std::function<std::unique_ptr<DialogoModal>()> TFAdministracionDeVariablesDialog;
  std::function<std::unique_ptr<DialogoModal>()> TFConcatenarVerticalmenteDialog;
  // A dialog that the implementation keeps for the run comes back as the same object.
  std::function<std::shared_ptr<DialogoDeOperador>(HerramientaDeDatos)> DialogoDeHerramienta;
  // Whether DialogoDeHerramienta makes a dialog for the tool, so that the menus offer only
  // the tools that are built; unset, every tool counts as built.
  std::function<bool(HerramientaDeDatos)> HayDialogoDe;
};

RegistroDeGestionDeDatos& RegistroDeGestion();

// The calculator window, none until first created; CrearCalcularDialog creates it through
// the registry (nothing without a factory) and keeps it.
VentanaCalculadora* CalcularDialog();
VentanaCalculadora* CrearCalcularDialog();
// The variable administrator, created through the registry on first use and kept (none
// without a factory).
DialogoModal* AdministracionDeVariables();
// The search dialog, created once and kept.
DialogoBuscarReemplazar* BuscarReemplazar();
// Frees the kept windows (the end of the run, and tests).
void LiberarDialogosDeGestion();

}  // namespace corvana
