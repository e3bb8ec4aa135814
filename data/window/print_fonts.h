// The fonts a printed table is written in and how texts are measured in them. The page plan
// measures through the interface, so it is laid out without a printer or a painter; the
// painter draws with the same fonts, so what it draws is what the plan measured.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <array>
#include <string>

class QPaintDevice;

namespace corvana {

// The styles of the printed texts, all in the table's font name.
enum class LetraDeImpresion { Normal, Negrita, Cursiva, Titulo };

// The table's font name in the style: cells and the page number normal, the header row bold,
// cut-marked cells italic, the title bold and underlined. `tamanioCompleto` keeps the table's
// size, which the letter "A" is measured in; every printed text is two points smaller.
QFont FuenteDeImpresion(const QFont& fuenteDeTabla, LetraDeImpresion letra,
                        bool tamanioCompleto = false);

// Measures in device pixels of the printer.
class MedidorDeImpresion {
 public:
  virtual ~MedidorDeImpresion() = default;
  // The height and width of "A" in the table's font at its full size.
  virtual int AltoDeA() const = 0;
  virtual int AnchoDeA() const = 0;
  // The width of the text in the print font of the style.
  virtual int Ancho(LetraDeImpresion letra, const std::string& texto) const = 0;
};

// The measures of the table's fonts on a paint device (the printer), at its resolution.
class MedidasDeFuente final : public MedidorDeImpresion {
 public:
  MedidasDeFuente(const QFont& fuenteDeTabla, const QPaintDevice& dispositivo);
  int AltoDeA() const override { return altoDeA_; }
  int AnchoDeA() const override { return anchoDeA_; }
  int Ancho(LetraDeImpresion letra, const std::string& texto) const override;

 private:
  std::array<QFontMetrics, 4> medidas_;
  int altoDeA_ = 0;
  int anchoDeA_ = 0;
};

}  // namespace corvana
