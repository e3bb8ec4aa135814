// The output window's commands: rendering settings, copy, print, exports, deletion, order,
// renaming, the length of string cells and the results file.
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include "analysis/result_document.h"
#include "analysis/result_export.h"
#include "analysis/ui/output_window.h"
#include "analysis/ui/result_view_qt.h"
#include "analysis/ui/rtf_export_qt.h"
#include "core/errors.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/rich_text_printing.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kMaximoDeDecimales = 9;
constexpr int kTamanoMaximoDeFuente = 72;
constexpr double kMargenDeImpresionCm = 3;
constexpr int kTamanosDePresentacion[] = {16, 18, 10};
constexpr int kSeleccionCopiadaTalCual = 14;

std::string Filtro(IdTexto filtro) { return FiltroParaDialogo(std::string(TextoDe(filtro))); }

unsigned EstiloDe(const QFont& f) {
  return (f.bold() ? fsBold : 0u) | (f.italic() ? fsItalic : 0u) |
         (f.underline() ? fsUnderline : 0u) | (f.strikeOut() ? fsStrikeOut : 0u);
}

}  // namespace

void TOutPutForm::Agregar(std::unique_ptr<TResultado> resultado, const std::string& apodo) {
  if (!resultado) return;
  Resultados.Agregar(std::move(resultado), apodo);
  SincronizarPestanas();
  if (formatearresultados) VerClick(true);
  MenuResultados->menuAction()->setVisible(true);
  memo1->setFocus();
}

void TOutPutForm::Cargar(const std::string& archivo) {
  formatearresultados = false;
  try {
    Resultados.Cargar(archivo);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
  // Always on again: otherwise later tab clicks would never render.
  formatearresultados = true;
  SincronizarPestanas();
  VerClick();
}

void TOutPutForm::guardar(const std::string& archivo) {
  try {
    Resultados.guardar(archivo);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TOutPutForm::CargarResultadosClick() {
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::ItemCargarResultados);
  pedido.filtro = Filtro(Texto::FiltroResultados);
  if (const auto archivo = Ui().PedirArchivo(pedido)) Cargar(*archivo);
}

void TOutPutForm::GuardarResultadosClick() {
  if (Resultados.Vacia()) return;
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::ItemGuardarResultados);
  pedido.filtro = Filtro(Texto::FiltroResultados);
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".CXRES";
  if (const auto archivo = Ui().PedirArchivo(pedido)) guardar(*archivo);
}

void TOutPutForm::Rerenderizar(bool recordarLinea) {
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  if (recordarLinea) r->primerlineavisible = PrimeraLineaVisible();
  r->previamenteformateado = false;
  VerClick();
}

void TOutPutForm::FijarDecimales(int decimales) {
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  r->SetDecimals(decimales);
  Rerenderizar(true);
}

void TOutPutForm::CambiarDecimales(int paso) {
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  const int d = r->GetDecimals() + paso;
  if (d < 0 || d > kMaximoDeDecimales) return;
  QAction* accion = paso > 0 ? ActionIncrementarDecimales : ActionDisminuirDecimales;
  accion->setEnabled(false);
  FijarDecimales(d);
  accion->setEnabled(!Resultados.Vacia());
}

void TOutPutForm::NotacionExponencialClick(bool activa) {
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  r->SetNotacionExponencial(activa);
  Rerenderizar(true);
}

void TOutPutForm::FijarSeparador(char separador) {
  separadorcolumnas = separador;
  Rerenderizar(false);
}

void TOutPutForm::TipografiaClick(int tamanoMaximo) {
  std::optional<QFont> fuente = elegirFuente(memo1->font());
  if (!fuente) return;
  if (fuente->pointSize() > tamanoMaximo) fuente->setPointSize(tamanoMaximo);
  AplicarFuente(*fuente);
  CurrentFontStyleForOutput = EstiloDe(*fuente);
  Rerenderizar(false);
}

void TOutPutForm::CambiarTamano(int paso) {
  FijarTamano(TamanoActual() + paso);
  Rerenderizar(false);
}

void TOutPutForm::ModoPresentacionClick() {
  FijarTamano(kTamanosDePresentacion[modoPresentacion_]);
  modoPresentacion_ = (modoPresentacion_ + 1) % 3;
  Rerenderizar(false);
}

void TOutPutForm::ItemResultadosCopiarClick() {
  const QTextCursor seleccion = memo1->textCursor();
  const int inicio = seleccion.selectionStart();
  const int largo = seleccion.selectionEnd() - inicio;
  if (largo >= 1 && largo <= kSeleccionCopiadaTalCual) {
    memo1->copy();
    return;
  }
  TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  RichEdit1->setFont(memo1->font());
  RichEdit1->document()->setDefaultFont(memo1->font());
  {
    VistaDeDocumentoQt vista(*RichEdit1->document(),
                             TColorDe(memo1->palette().color(QPalette::Text)));
    RenderizarConTabuladores(*r, vista);
  }
  QTextCursor copia(RichEdit1->document());
  if (largo > 0) {
    copia.setPosition(inicio);
    copia.setPosition(inicio + largo, QTextCursor::KeepAnchor);
  } else {
    copia.select(QTextCursor::Document);
  }
  RichEdit1->setTextCursor(copia);
  RichEdit1->copy();
  RichEdit1->clear();
}

void TOutPutForm::ImprimirClick() {
  if (TabSet->currentIndex() < 0) return;
  QPrinter impresora;
  if (ejecutarDialogoDeImpresion(impresora)) ImprimirEn(impresora);
}

void TOutPutForm::ImprimirEn(QPrinter& impresora) {
  // Each copy is its own job, so the printer itself makes one of each.
  const int copias = std::max(impresora.copyCount(), 1);
  impresora.setCopyCount(1);
  PrintRichText(*memo1, Utf8DesdeQ(TabSet->tabText(TabSet->currentIndex())), kMargenDeImpresionCm,
                kMargenDeImpresionCm, kMargenDeImpresionCm, kMargenDeImpresionCm,
                TRichTextMeasurements::rtmCentimetres, copias, impresora);
}

void TOutPutForm::ExportarRtfClick() {
  const TResultado* r = Resultados.ResultadoSeleccionado();
  if (!r) return;
  PedidoDeArchivo pedido;
  pedido.titulo = TextoDe(Texto::ExportarResultadoRtf);
  pedido.filtro = Filtro(Texto::FiltroTextoEnriquecido);
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".RTF";
  pedido.nombrePropuesto = NombreParaRtf(r->GetNickName());
  const auto archivo = Ui().PedirArchivo(pedido);
  if (archivo && !GuardarComoRtf(*memo1->document(), *archivo))
    Ui().Error("I/O error: cannot create file \"" + *archivo + "\"");
}

void TOutPutForm::ItemGuardarResultadoComoTablaClick() {
  const auto& asistente = AsistenteDeImportacion();
  if (!asistente || Resultados.Vacia()) return;
  asistente(LineasParaImportar(Utf8DesdeQ(memo1->toPlainText())), [] {
    if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
      principal->AbrirTabla(std::string(TextoDe(Texto::TablaDeResultadoImportada)));
  });
}

void TOutPutForm::ResultadosATablasClick() {
  TResultado* r = Resultados.ResultadoSeleccionado();
  const auto& eleccion = EleccionDeTablas();
  if (!r || !eleccion) return;
  r->previamenteformateado = false;
  eleccion(*r);
  VerClick();
}

void TOutPutForm::Borrar(Borrado que) {
  if (Resultados.Vacia()) return;
  if (mostrado_) mostrado_->primerlineavisible = PrimeraLineaVisible();
  mostrado_ = nullptr;  // it may be among the deleted
  formatearresultados = false;
  Resultados.Borrar(que);
  SincronizarPestanas();
  formatearresultados = true;
  if (!Resultados.Vacia()) {
    VerClick();
    return;
  }
  memo1->clear();
  Cerrar();
}

void TOutPutForm::Avanzar(int paso) { SeleccionarPestana(Resultados.Seleccionado() + paso); }

void TOutPutForm::Mover(int paso) {
  if (!Resultados.Mover(paso)) return;
  SincronizarPestanas();
  VerClick();
}

void TOutPutForm::RenombrarClick() {
  const int i = Resultados.Seleccionado();
  if (i < 0) return;
  const std::string actual = Resultados.Pestana(i);
  const std::string titulo =
      std::string(TextoDe(Texto::ItemRenombrar)) + Formatear(Texto::RenombrarPestana, actual);
  Resultados.SetPestana(i, pedirNombre(titulo, actual));
  SincronizarPestanas();
}

void TOutPutForm::FijarMaximoDeCaracteres(int maximo) {
  ActualizarPreferencias("prf_MaximoTamanoStringEnTablasDeResultados", maximo);
  Ui().Informacion(Formatear(Texto::NuevoMaximoDeCaracteres, maximo));
}

}  // namespace corvana
