/*
 * Holds what a data window knows about its table and carries out naming, reading, saving,
 * activation and closing. SetFileName changes the list of open tables, the grid's names, the
 * caption and the type together. AbrirTabla chooses its reader by FTipoTabla, so the type must be
 * set before the call. GuardarTabla and GuardarTablaComo write through Escribir, which keeps the
 * list of open tables in step with the outcome. The windows share the VentanasAbiertas registry
 * and the global lastdata, and the destructor withdraws its table from both.
 */
#include "data/window/window_table.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <algorithm>

#include "core/platform/file_system.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/analysis_services.h"
#include "data/data_management_services.h"
#include "data/main_window_services.h"
#include "data/table/grid_display.h"
#include "data/window/save_dialog.h"
#include "data/window/table_formats.h"
#include "data/window/table_names.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoDe_(IdTexto t) { return std::string(TextoDe(t)); }

bool EnLista(const std::vector<std::string>& lista, const std::string& nombre) {
  return std::find(lista.begin(), lista.end(), nombre) != lista.end();
}

void OcultarCalculadora() {
  if (VentanaCalculadora* calculadora = CalcularDialog()) calculadora->Ocultar();
}

// The registry owns nothing: the constructor adds the window and the destructor removes it, so the
// pointers here belong to windows that still exist.
std::vector<TablaDeVentana*>& VentanasAbiertas() {
  static std::vector<TablaDeVentana*> ventanas;
  return ventanas;
}

}  // namespace

// Changes the caption alone; the table's names and the list of open tables stay, and the next
// SetFileName replaces this caption.
void TablaDeVentana::FijarCaption(const std::string& caption) {
  caption_ = caption;
  if (alCambiarCaption) alCambiarCaption(caption_);
}

TablaDeVentana* VentanaDeTabla(const TGrilla* tabla) {
  for (TablaDeVentana* v : VentanasAbiertas())
    if (v->LaTabla.get() == tabla) return v;
  return nullptr;
}

void NombrarTabla(TGrilla& tabla, const std::string& nombre) {
  if (TablaDeVentana* ventana = VentanaDeTabla(&tabla)) {
    // The name stored may differ from the one given, because SetFileName passes it through
    // NombreLibre; a table without a window takes it as it is.
    ventana->SetFileName(nombre);
  } else {
    tabla.FFileName = nombre;
    tabla.FNombreTabla = nombre;
  }
}

TablaDeVentana::TablaDeVentana(GridDisplay& grilla) : LaTabla(std::make_unique<TGrilla>()) {
  // The table holds the selector as a raw pointer, so ownership is given up here and the
  // destructor deletes it.
  LaTabla->MiPSelvar = CrearSelectorDeAnalisis(*LaTabla).release();
  LaTabla->SetDisplay(&grilla);
  LaTabla->Inicializar();
  LaTabla->FCOL = 1;
  LaTabla->FROW = 1;
  LaTabla->seleccionceldas = {0, 0, 0, 0};
  LaTabla->Setselection(LaTabla->seleccionceldas);
  LaTabla->SetEditada(false);
  LaTabla->ColumnaActual = 0;
  LaTabla->FilaActual = 0;
  setextensionpordefecto(".CDB2");
  VentanasAbiertas().push_back(this);
}

TablaDeVentana::~TablaDeVentana() {
  // Done first, so that VentanaDeTabla cannot return a window that is being destroyed.
  std::erase(VentanasAbiertas(), this);
  // The global would otherwise keep pointing at a freed table.
  if (lastdata == LaTabla.get()) lastdata = nullptr;
  // The selectors go before the table, since the analysis selector was created with a reference to
  // it. Looping over the addresses of the pointers lets each be nulled in the table itself.
  for (SelectorDeVariables** selector :
       {&LaTabla->MiPSelvar, &LaTabla->MiGSelvar, &LaTabla->MiDSelvar}) {
    delete *selector;
    *selector = nullptr;
  }
  LaTabla.reset();
}

void TablaDeVentana::ActualizarBarraEstado() {
  if (alActualizarBarraEstado) alActualizarBarraEstado();
}

void TablaDeVentana::Repintar() {
  if (alRepintar) alRepintar();
}

// --- Names ---------------------------------------------------------------------------------

void TablaDeVentana::SetFileName(const std::string& nombre) {
  std::string elegido = nombre;
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm()) {
    std::vector<std::string>& abiertas = principal->TablasAbiertas();
    elegido = NombreLibre(nombre, abiertas, !LaTabla->FFileName.empty());
    // Must run before FFileName changes, because the old name identifies the entry to be renamed.
    RenombrarEnLista(abiertas, LaTabla->FFileName, elegido);
  }
  LaTabla->FFileName = elegido;
  LaTabla->FNombreTabla = NombreDeTablaDe(elegido);
  caption_ = LaTabla->FNombreTabla;
  if (alCambiarCaption) alCambiarCaption(caption_);
  // An extension of no known type leaves FTipoTabla as it was.
  if (const std::optional<int> tipo = TipoPorExtension(elegido)) FTipoTabla = *tipo;
  Repintar();
}

// --- Reading -------------------------------------------------------------------------------

int TablaDeVentana::AbrirTabla(const std::string& FileName) {
  desactivareventos();
  motivo_.clear();
  const FormatosDeTabla& formatos = FormatosRegistrados();
  // A format whose reader is not registered counts as a failed read. The reader's own code is
  // passed on, so a cancel (2) reaches the caller unchanged.
  const auto leer = [&](const FormatosDeTabla::Lector& lector) {
    const int r = lector ? lector(*LaTabla, FileName) : 3;
    if (r == 1) LaTabla->AjustarAnchoColumnas();
    return r;
  };
  int resultado = 3;
  // A reader that raises leaves a half-read table: it counts as a failed read, so the opener
  // closes the window and says the table could not be opened.
  try {
    switch (FTipoTabla) {
      case NewTable:
        LaTabla->GrabarNroCampos(2);
        LaTabla->GrabarNroRegistros(1);
        for (int j = 1; j <= 2; ++j) {
          LaTabla->AsignarColumna(j);
          LaTabla->GrabarTipoDato(j, tdIndefinido);
          LaTabla->GrabarAlineacion(j, taLeftJustify);
          LaTabla->GrabarValorPerdido(j, "");
        }
        LaTabla->AjustarAnchoVentana();
        resultado = 1;
        break;
      case TXTtable:
        resultado = leer(formatos.AbrirTablaTexto);
        break;
      case ResultTable:
        // Nothing to build from when no import wizard is open.
        if (ImporTexto()) {
          // The table is a text table from here on, so a later AbrirTabla would use the text
          // reader and not the wizard.
          FTipoTabla = TXTtable;
          ImportarResultado();
          resultado = 1;
        }
        break;
      case XLSTable:
        resultado = leer(formatos.Leertablaxls);
        Repintar();
        break;
      case CDB2Table:
        resultado = LeerTablaCDB2(FileName);
        // The version-2 reader leaves its reason in the table; for the other types motivo_ is
        // filled only from the text of an exception, in the handler below.
        if (resultado == 3) motivo_ = LaTabla->FMotivoDeLectura;
        Repintar();
        break;
      case EpiInfoTable:
        resultado = leer(formatos.LeerTablaEpiInfo);
        Repintar();
        break;
      case RDataSet:
        resultado = leer(formatos.LeerRDataSet);
        Repintar();
        break;
      case CDBtable:
        resultado = leer(formatos.LeerTablaCDB);
        Repintar();
        break;
      default:  // Paradox and dBase files, and unknown extensions
        break;
    }
  } catch (const std::exception& e) {
    resultado = 3;
    motivo_ = e.what();
  } catch (...) {
    resultado = 3;
  }
  if (resultado == 1) activareventos();
  return resultado;
}

int TablaDeVentana::LeerTablaCDB2(const std::string& FileName) {
  return LaTabla->leertablaCDB2DesdeUnArchivo(FileName);
}

void TablaDeVentana::ImportarResultado() {
  // Requires an open import wizard: the pointer is used without a test, and AbrirTabla checks it
  // before calling.
  const VistaPreviaDeTexto& vista = *ImporTexto();
  TGrilla& t = *LaTabla;
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::AbriendoTabla, caption_));
  progreso.Show();
  if (t.FDisplay) {
    t.FDisplay->FijarTamanioDeVentanaDelDueno(250, 250);
    t.FDisplay->FijarPosicionDeVentanaDelDueno(10, 10);
  }
  // Row 0 of the preview holds the column titles, so 11 preview rows give 10 records. The minimum
  // of 1 keeps the table from having no records at all.
  const int filas = std::max(vista.RowCount() - 1, 1);
  // Column 0 of the preview holds the row marks. With a ColCount of 4 the data are in columns 1 to
  // 3, four table columns are made, and the fourth is removed at the end.
  const int columnas = std::max(vista.ColCount(), 1);
  t.GrabarNroRegistros(filas);
  t.GrabarNroCampos(columnas);
  progreso.setmin(0);
  progreso.setmax(columnas);
  int escritas = 0;
  for (int k = 1; k <= columnas; ++k) {
    t.AsignarColumna(k);
    t.GrabarEtiqueta(k, vista.Celda(k, 0));
    t.GrabarTipoDato(k, tdIndefinido);
    t.SetAnchoColumna(k, 90);
    t.GrabarAlineacion(k, taLeftJustify);
    t.GrabarValorPerdido(k, "");
    t.GrabarDecimales(k, 2);
    progreso.next();
    // Rows the user marked "*" in the wizard are left out; "sd" stands for a missing value.
    escritas = 0;
    for (int fila = 1; fila <= filas; ++fila) {
      // escritas is both the count of rows kept and the record written, so the rows kept close up.
      // If row 2 of 3 is marked, row 3 goes to record 2 and record 3 is deleted after the loop.
      // The marks are the same for each column, so the count from the last column holds for the
      // whole table.
      if (vista.Celda(0, fila) == "*") continue;
      ++escritas;
      const std::string texto = vista.Celda(k, fila);
      if (texto != "sd") t.GrabarCelda(Row{escritas}, Col{k}, texto);
    }
  }
  if (escritas < filas) t.EliminarFila(escritas + 1, filas - escritas);
  // The last column was made for the preview's row-mark column, which holds no data.
  if (columnas > 1) t.EliminarColumna(columnas);
  t.AjustarAnchoColumnas();
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
    principal->EscribirEnEdit1(Formatear(Texto::RegistroN, std::to_string(t.LeerNroRegistros())));
  progreso.cerrar();
}

// --- Saving --------------------------------------------------------------------------------

bool TablaDeVentana::GuardarTabla() {
  // Imported types go through the file dialog, so the user chooses name and format; a version-2
  // table is written over its own file without a question.
  if (EsTablaImportada(FTipoTabla)) return GuardarTablaComo();
  if (FTipoTabla == CDB2Table) return Escribir([&] { return guardarTablaCDB2(GetFileName()); });
  return false;  // a version-1 table, which is never open since it cannot be read
}

bool TablaDeVentana::GuardarTablaComo() {
  const std::optional<std::string> elegido =
      Ui().PedirArchivo(PedidoGuardarTablaComo(GetNombreTabla(), getExtensionpordefecto()));
  // A cancelled dialog gives false, which FormClose takes as a reason to keep the window open.
  if (!elegido || elegido->empty()) return false;
  const std::string nombre = *elegido;
  if (fs::Existe(nombre) &&
      Ui().PreguntarSiNo(Formatear(Texto::TablaExisteReemplazar, nombre)) != Respuesta::Si)
    return false;
  // Stays empty both for an extension without a writer and for a text or Excel writer that is not
  // registered; either way the warning below is shown.
  std::function<bool()> escritor;
  switch (EscritorPorExtension(nombre)) {
    case EscritorDeTabla::CDB2:
      escritor = [this, nombre] { return guardarTablaCDB2(nombre); };
      break;
    case EscritorDeTabla::XLS:
      if (FormatosRegistrados().GuardarTablaXLS)
        escritor = [this, nombre] { return GuardarTablaXLS(nombre); };
      break;
    case EscritorDeTabla::TXT:
      if (FormatosRegistrados().GuardarTablaTXT)
        escritor = [this, nombre] { return GuardarTablaTXT(nombre); };
      break;
    case EscritorDeTabla::Ninguno:
      break;
  }
  if (!escritor) {
    // Nothing is written or deleted, and the user is told: a save must never vanish silently.
    Ui().Advertencia(
        Formatear(Texto::TablaNoGuardadaSinEscritor, caption_, ExtensionEnMayusculas(nombre)));
    return false;
  }
  return Escribir(escritor);
}

bool TablaDeVentana::Escribir(std::function<bool()> escritor) {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  const std::string actual = GetFileName();
  // The table's own name leaves the list before the writer runs, so that SetFileName, called after
  // a version-2 save, does not pass it to NombreLibre as a name already taken.
  if (principal) QuitarDeLista(principal->TablasAbiertas(), actual);
  bool guardada = false;
  try {
    guardada = escritor();
  } catch (const std::exception& e) {
    // The error is shown here and guardada stays false, so callers handle a raised failure like a
    // plain one.
    Ui().Error(e.what());
  }
  // A table that keeps its file (an export, a failed write) stays among the open tables.
  if (principal && GetFileName() == actual && !EnLista(principal->TablasAbiertas(), actual))
    principal->TablasAbiertas().push_back(actual);
  return guardada;
}

bool TablaDeVentana::guardarTablaCDB2(const std::string& NombreDeLaTabla) {
  // Kept because SetFileName may change FTipoTabla by the new extension, and the message below
  // depends on what the table was before.
  const int tipoAnterior = FTipoTabla;
  const bool guardada = LaTabla->GuardarComoTablaCDB2(NombreDeLaTabla);
  if (guardada) {
    SetFileName(NombreDeLaTabla);
    if (EsTablaImportada(tipoAnterior)) Ui().Informacion(TextoDe_(Texto::TablaGuardadaComoCDB2));
    // SetFileName takes the type from the extension; this makes it version 2 whatever the name
    // ends in.
    FTipoTabla = CDB2Table;
  }
  ActualizarBarraEstado();
  return guardada;
}

bool TablaDeVentana::GuardarTablaTXT(const std::string& NombreDeLaTabla) {
  const FormatosDeTabla::Escritor& escritor = FormatosRegistrados().GuardarTablaTXT;
  // Remembered because the writer receives the table itself and may change the mark.
  const bool editada = LaTabla->FEditada;
  const bool guardada = escritor && escritor(*LaTabla, NombreDeLaTabla);
  // An export leaves the table bound to its own file, still to be saved there.
  LaTabla->SetEditada(editada);
  return guardada;
}

bool TablaDeVentana::GuardarTablaXLS(const std::string& NombreDeLaTabla) {
  const FormatosDeTabla::Escritor& escritor = FormatosRegistrados().GuardarTablaXLS;
  const bool editada = LaTabla->FEditada;
  const bool guardada = escritor && escritor(*LaTabla, NombreDeLaTabla);
  // As with text, putting the mark back makes FormClose still ask about changes that are not in
  // the table's own file. Neither export calls SetFileName, so name and type stay too.
  LaTabla->SetEditada(editada);
  return guardada;
}

void TablaDeVentana::activareventos() { LaTabla->AsociarEventosAlDisplay(); }

void TablaDeVentana::desactivareventos() { LaTabla->EliminarEventosDelDisplay(); }

void TablaDeVentana::ResetearSelvar() {
  // The constructor creates only MiPSelvar, so the other two may still be null.
  for (SelectorDeVariables* selector : {LaTabla->MiPSelvar, LaTabla->MiGSelvar, LaTabla->MiDSelvar})
    if (selector) selector->BtnResetClick();
}

// --- Life cycle ----------------------------------------------------------------------------

void TablaDeVentana::Activar() {
  // Compared before lastdata is overwritten: activating the same table again leaves the calculator
  // open.
  if (lastdata != LaTabla.get()) OcultarCalculadora();
  lastdata = LaTabla.get();
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
    principal->FijarTitulo(TextoDe_(Texto::TituloAplicacion) + " - " + caption_);
  ActualizarBarraEstado();
  // The repeat command follows the table: Ctrl+R goes to the item last run on it.
  for (QAction* holder : {LastMenuItem, LastMenuAction})
    if (holder) holder->setShortcut({});
  // The key was cleared from both holders first because Qt treats a shortcut shared by two active
  // actions as ambiguous and triggers neither. A table without an item of its own gets no shortcut
  // here, and LastMenuItem keeps its value.
  if (QAction* propio = LaTabla->MiLastMenu) {
    propio->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    LastMenuItem = propio;
  }
}

bool TablaDeVentana::FormClose(bool ctrlPulsado) {
  LaTabla->actualizarultimaceldaeditada();
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (principal) principal->FijarTitulo(TextoDe_(Texto::TituloAplicacion));
  OcultarCalculadora();
  const std::string nombre = GetFileName();
  // Removed before the question is asked; if the window stays open, the name is put back below.
  if (principal) QuitarDeLista(principal->TablasAbiertas(), nombre);
  const IdTexto pregunta = FTipoTabla == NewTable         ? Texto::TablaNoGuardadaGuardar
                         : EsTablaImportada(FTipoTabla) ? Texto::TablaImportadaGuardar
                                                        : Texto::TablaModificadaGuardar;
  bool cerrar = true;
  if (LaTabla->FEditada && !ctrlPulsado) {
    switch (Ui().PreguntarSiNoCancelar(Formatear(pregunta, caption_) + "\n" +
                                       TextoDe_(Texto::OmitirDialogoConCtrl))) {
      case Respuesta::Cancelar:
        cerrar = false;
        break;
      case Respuesta::Si:
        // A save that fails, or is cancelled in its file dialog, keeps the window open so that the
        // edits are not lost.
        cerrar = GuardarTabla();
        // Saving may have put the table back on the list, possibly under a new name, so the
        // current name is removed again.
        if (cerrar && principal) QuitarDeLista(principal->TablasAbiertas(), GetFileName());
        break;
      case Respuesta::No:
        break;
    }
  }
  if (cerrar) {
    if (lastdata == LaTabla.get()) lastdata = nullptr;
  } else if (principal && !EnLista(principal->TablasAbiertas(), GetFileName())) {
    // The window stays open, so its table stays among the open tables.
    principal->TablasAbiertas().push_back(GetFileName());
  }
  // A table with no file on disk stays out of the recent files. The name is read again because the
  // save may have changed it.
  if (principal && fs::Existe(GetFileName())) {
    LlevarAlFrente(principal->UltimosArchivosAbiertos(), GetFileName());
    principal->ActualizarListadeArchivosUsados();
  }
  return cerrar;
}

BarraDeEstado TablaDeVentana::CalcularBarra() {
  // The summary function is optional; without it the bar is computed from a default summary.
  const auto& resumen = FormatosRegistrados().resumenseleccion;
  const BarraDeEstado barra =
      CalcularBarraDeEstado(*LaTabla, resumen ? resumen(*LaTabla) : TSummaryGrilla{});
  // When the bar gives no row, the member keeps the value of an earlier call.
  if (barra.indiceminimo) indiceminimo = *barra.indiceminimo;
  if (barra.indicemaximo) indicemaximo = *barra.indicemaximo;
  return barra;
}

}  // namespace corvana
