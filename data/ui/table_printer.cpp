#include "data/ui/table_printer.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <array>
#include <stdexcept>

#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/window/table_printing.h"

namespace corvana {

namespace {

// The four print fonts set up once on the printer, with the distance from a text's top to
// its base line, which the painter draws from.
class FuentesDelPintor {
 public:
  FuentesDelPintor(const QFont& fuenteDeTabla, QPrinter& impresora) {
    for (std::size_t k = 0; k < fuentes_.size(); ++k) {
      fuentes_[k] = FuenteDeImpresion(fuenteDeTabla, static_cast<LetraDeImpresion>(k));
      ascensos_[k] = QFontMetrics(fuentes_[k], &impresora).ascent();
    }
  }
  // Sets the font of the text on the painter (when it changes) and gives its ascent.
  int Usar(QPainter& pintor, LetraDeImpresion letra) {
    const auto k = static_cast<std::size_t>(letra);
    if (actual_ != k) pintor.setFont(fuentes_[k]);
    actual_ = k;
    return ascensos_[k];
  }

 private:
  std::array<QFont, 4> fuentes_;
  std::array<int, 4> ascensos_{};
  std::size_t actual_ = fuentes_.size();
};

void Escribir(QPainter& pintor, FuentesDelPintor& fuentes, const TextoImpreso& t) {
  const int ascenso = fuentes.Usar(pintor, t.letra);
  pintor.drawText(QPoint(t.x, t.y + ascenso), QDesdeUtf8(t.texto));
}

void PintarCelda(QPainter& pintor, FuentesDelPintor& fuentes, const CeldaImpresa& c) {
  const RectanguloDeImpresion& r = c.rectangulo;
  const QRect rectangulo(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba);
  pintor.setPen(Qt::black);
  pintor.setBrush(QColorDe(c.fondo));
  pintor.drawRect(rectangulo);
  pintor.setPen(QColorDe(c.color));
  // A text wider than its cell is cut at the cell's edges.
  const bool recortar = c.texto.x < r.izquierda || c.texto.x + c.anchoDeTexto > r.derecha;
  if (recortar) {
    pintor.save();
    pintor.setClipRect(rectangulo);
  }
  Escribir(pintor, fuentes, c.texto);
  if (recortar) pintor.restore();
}

void PintarPagina(QPainter& pintor, FuentesDelPintor& fuentes, const PaginaImpresa& p) {
  pintor.setPen(Qt::black);
  Escribir(pintor, fuentes, p.titulo);
  Escribir(pintor, fuentes, p.numeroDePagina);
  for (const CeldaImpresa& c : p.celdas) PintarCelda(pintor, fuentes, c);
}

std::string NombreDeImpresora(const QPrinter& impresora) {
  return Utf8DesdeQ(impresora.outputFormat() == QPrinter::PdfFormat ? impresora.outputFileName()
                                                                    : impresora.printerName());
}

}  // namespace

bool DialogoDeImpresionQt(QPrinter& impresora) {
  QPrintDialog dialogo(&impresora, QApplication::activeWindow());
  dialogo.setOption(QAbstractPrintDialog::PrintSelection, true);
  return dialogo.exec() == QDialog::Accepted;
}

PaginaDeImpresora PaginaDe(const QPrinter& impresora, const TGrilla& tabla) {
  const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  PaginaDeImpresora p;
  p.ancho = pagina.width();
  p.alto = pagina.height();
  p.pixelesPorPulgada = impresora.resolution();
  p.pixelesPorPulgadaDeVentana = tabla.FDisplay ? tabla.FDisplay->PixelesPorPulgada() : 0;
  return p;
}

bool ImprimirPlan(const PlanDeImpresion& plan, const QFont& fuenteDeTabla, QPrinter& impresora) {
  QPainter pintor;
  if (!impresora.isValid() || !pintor.begin(&impresora)) {
    Ui().Error("Print error: cannot open the printer \"" + NombreDeImpresora(impresora) + "\"");
    return false;
  }
  FuentesDelPintor fuentes(fuenteDeTabla, impresora);
  try {
    for (int k = 0; k < plan.Paginas(); ++k) {
      // Laid out before the page is started, so that a failure leaves no empty page.
      const PaginaImpresa pagina = plan.Pagina(k);
      if (k > 0 && !impresora.newPage())
        throw std::runtime_error("cannot start page " + std::to_string(k + 1));
      PintarPagina(pintor, fuentes, pagina);
    }
  } catch (const std::exception& e) {
    // The pages drawn so far make a complete document.
    pintor.end();
    Ui().Error(std::string("Print error: ") + e.what());
    return false;
  }
  return pintor.end();
}

void ImprimirTabla(const TGrilla& tabla, const DialogoDeImpresion& dialogo) {
  QPrinter impresora(QPrinter::HighResolution);
  if (!dialogo || !dialogo(impresora)) return;
  impresora.setDocName(QDesdeUtf8(tabla.FNombreTabla));
  const MedidasDeFuente medidas(tabla.FFont, impresora);
  const PlanDeImpresion plan(tabla, impresora.printRange() == QPrinter::Selection,
                             PaginaDe(impresora, tabla), medidas);
  ImprimirPlan(plan, tabla.FFont, impresora);
}

void InstalarImpresionDeTablaQt(DialogoDeImpresion dialogo) {
  InstalarImpresionDeTabla(
      [dialogo = std::move(dialogo)](const TGrilla& tabla) { ImprimirTabla(tabla, dialogo); });
}

}  // namespace corvana
