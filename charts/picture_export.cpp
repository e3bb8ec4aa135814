// A graph leaving the program as a picture: the picture shown, as PNG or JPEG, or the graph
// drawn again onto a vector device, as SVG or PDF, to a file or to the clipboard.
#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QMarginsF>
#include <QtGui/QImageWriter>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <QtSvg/QSvgGenerator>
#include <optional>
#include <string>

#include "charts/graph.h"
#include "core/errors.h"
#include "core/platform/system_clipboard.h"
#include "core/platform/whole_file.h"

namespace corvana {

namespace {

constexpr double PuntosPorPulgada = 72.0;

[[noreturn]] void NoSePuedeCrear(const std::string& archivo) {
  throw ErrorCorvana("I/O error: cannot create file \"" + archivo + "\"");
}

std::string Bytes(const QByteArray& datos) {
  return {datos.constData(), static_cast<std::size_t>(datos.size())};
}

// The image in a file format through the image library; nothing when it cannot be encoded
// (a picture never drawn).
std::optional<std::string> Codificar(const QImage& imagen, const char* formato) {
  QByteArray datos;
  QBuffer destino(&datos);
  destino.open(QIODevice::WriteOnly);
  QImageWriter escritor(&destino, formato);
  if (!escritor.write(imagen)) return std::nullopt;
  return Bytes(datos);
}

void Escribir(const std::string& archivo, const std::optional<std::string>& bytes) {
  if (!bytes || !EscribirArchivoAtomico(archivo, *bytes)) NoSePuedeCrear(archivo);
}

QImage De24Bits(const QImage& imagen) { return imagen.convertToFormat(QImage::Format_RGB888); }

// The canvas of a replaced pass goes back to the back buffer's however the pass ends.
struct CanvasPrestado {
  CanvasPrestado(TGrafico& g, TCanvas& canvas) : grafico(g) { grafico.ElCanvas = &canvas; }
  ~CanvasPrestado() { grafico.ElCanvas = nullptr; }
  CanvasPrestado(const CanvasPrestado&) = delete;
  CanvasPrestado& operator=(const CanvasPrestado&) = delete;
  TGrafico& grafico;
};

bool EsPdf(const std::string& archivo) {
  const QString extension = QFileInfo(QString::fromStdString(archivo)).suffix();
  return extension.compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void TGrafico::DibujarEn(QPaintDevice& dispositivo) {
  // Every device here has the picture's 96 pixels per inch: one model pixel is one of its.
  TCanvas canvas(dispositivo, 1);
  static_cast<TEstadoDelCanvas&>(canvas) = EstadoDelCanvas;
  const CanvasPrestado prestado(*this, canvas);
  FNeedRepaint = true;
  Setundoactivo(false);
  Show();
}

void TGrafico::guardarcomopng(const std::string& archivo) {
  Escribir(archivo, Codificar(ElLienzo->Imagen(), "png"));
}

void TGrafico::guardarcomojpg(const std::string& archivo) {
  Escribir(archivo, Codificar(De24Bits(ElLienzo->Imagen()), "jpeg"));
}

void TGrafico::copytoclipboardasjpg() {
  const QImage imagen = De24Bits(ElLienzo->Imagen());
  const auto jpeg = Codificar(imagen, "jpeg");
  // A picture never drawn has nothing to copy.
  if (!jpeg) return;
  Portapapeles().PonerDatosConImagen("image/jpeg", *jpeg, imagen);
}

std::string TGrafico::DibujoVectorial(bool comoPdf) {
  const QSize tamanio = ElLienzo->Tamanio();
  QByteArray datos;
  QBuffer destino(&datos);
  destino.open(QIODevice::WriteOnly);
  if (comoPdf) {
    QPdfWriter pdf(&destino);
    pdf.setResolution(PixelesPorPulgadaDelGrafico);
    const double puntos = PuntosPorPulgada / PixelesPorPulgadaDelGrafico;
    pdf.setPageSize(QPageSize(QSizeF(tamanio.width() * puntos, tamanio.height() * puntos),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    DibujarEn(pdf);
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    svg.setResolution(PixelesPorPulgadaDelGrafico);
    svg.setSize(tamanio);
    svg.setViewBox(QRect(QPoint(0, 0), tamanio));
    DibujarEn(svg);
  }
  return Bytes(datos);
}

void TGrafico::guardarcomoemf(const std::string& archivo) {
  Escribir(archivo, DibujoVectorial(EsPdf(archivo)));
}

void TGrafico::copytoclipboard() {
  const std::string svg = DibujoVectorial(false);
  QImage imagen(ElLienzo->Tamanio(), QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  DibujarEn(imagen);
  Portapapeles().PonerDatosConImagen("image/svg+xml", svg, imagen);
}

}  // namespace corvana
