/*
 * Reads the text entries of an axis's list as lines, bands, rectangles or ellipses and paints them
 * on the plot. LeerCorte turns one text into a class and its values; Show calls it for each entry
 * at every drawing and skips what doesn't read. Lines and bands are placed by their share of the
 * axis's range, after the scale's power transform where it applies, while shapes go through the
 * mapping of the first plotted item. Before painting, requierecanvas2D marks the graph and helps
 * choose between blended and opaque drawing.
 */
#include "charts/cut_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/cell_text.h"

namespace corvana {

namespace {

// How far past its axis's ends, as a share of the range, a line or band still draws.
constexpr double kTolerancia = 1e-12;
// The opacity of a band on the blending road.
constexpr double kOpacidadDeBanda = 0.3;

// Looks at the first letter only, in either case; ClaseDeFigura decides later whether the name is
// a known shape.
bool EmpiezaFigura(const std::string& texto) {
  if (texto.empty()) return false;
  const char c = texto.front();
  return c == 'E' || c == 'e' || c == 'R' || c == 'r';
}

// A field: a number in either decimal separator, else a short date's day number.
std::optional<double> LeerCampo(const std::string& campo) {
  // Tested before it is read: a field that is no number costs no error of its own.
  const std::string reparado = convertirnumeromalescrito(campo);
  if (EsUnNumero(reparado)) return StrToFloat(reparado);
  // The date is tried on the field as typed, not on the text repaired as a number.
  std::string fecha = campo;
  return celda::DiaDeFecha(fecha);
}

// The first n fields of the text, split at ";" with the leading ";" of each one skipped;
// nothing when fewer are there or one of them reads as no value.
std::optional<std::vector<double>> LeerCampos(std::string_view texto, std::size_t n) {
  std::vector<double> valores;
  while (valores.size() < n) {
    const std::size_t inicio = texto.find_first_not_of(';');
    if (inicio == std::string_view::npos) return std::nullopt;
    texto.remove_prefix(inicio);
    // With no further ";" the field runs to the end of the text. Asked for two fields, "3;;7;9"
    // gives 3 and 7, and the 9 is not read.
    const std::size_t fin = std::min(texto.find(';'), texto.size());
    const std::optional<double> v = LeerCampo(std::string(texto.substr(0, fin)));
    if (!v) return std::nullopt;
    valores.push_back(*v);
    texto.remove_prefix(fin);
  }
  return valores;
}

// Expects upper case, which LeerCorte provides, and the whole name: "RS" is a filled rectangle,
// "RX" is nothing.
TClaseDeCorte ClaseDeFigura(const std::string& nombre) {
  if (nombre == "R") return TClaseDeCorte::Rectangulo;
  if (nombre == "RS") return TClaseDeCorte::RectanguloRelleno;
  if (nombre == "E") return TClaseDeCorte::Elipse;
  if (nombre == "ES") return TClaseDeCorte::ElipseRellena;
  return TClaseDeCorte::Nada;
}

// Takes a share of the range, 0 at FMin and 1 at FMax. The tolerance keeps a cut placed exactly on
// an end from being lost to rounding; a share that is not a number fails both tests.
bool DentroDelEje(double r) { return r >= -kTolerancia && r <= 1 + kTolerancia; }

// Draws with the painter at the opacity, restoring the painter's own afterwards.
template <class Dibujo>
void ConOpacidad(TCanvas& canvas, double opacidad, Dibujo dibujar) {
  QPainter& pintor = canvas.Pintor();
  const double antes = pintor.opacity();
  // Multiplied, not replaced: a painter at 0.5 and an opacity of 0.4 draw at 0.2.
  pintor.setOpacity(antes * opacidad);
  dibujar();
  pintor.setOpacity(antes);
}

}  // namespace

// Class and values are set together, and only once all the fields have been read. "rs=1;2;3;4"
// gives a filled rectangle with those four values.
TCorte LeerCorte(const std::string& entrada) {
  const std::string texto = Compactar(entrada);
  TCorte corte;
  if (EmpiezaFigura(texto)) {
    const std::size_t igual = texto.find('=');
    const TClaseDeCorte clase = ClaseDeFigura(MayusculasLatinas(texto.substr(0, igual)));
    // Without "=" the substr above takes the whole text, so a bare "R" does get a class and is
    // turned away by the second test.
    if (clase == TClaseDeCorte::Nada || igual == std::string::npos) return corte;
    if (auto v = LeerCampos(std::string_view(texto).substr(igual + 1), 4)) {
      corte.clase = clase;
      corte.valores = std::move(*v);
    }
    return corte;
  }
  // A ";" anywhere makes the text a band, so "5;" lacks its second field and reads as nothing, not
  // as a line at 5.
  const bool banda = texto.find(';') != std::string::npos;
  if (auto v = LeerCampos(texto, banda ? 2 : 1)) {
    corte.clase = banda ? TClaseDeCorte::Banda : TClaseDeCorte::Linea;
    corte.valores = std::move(*v);
  }
  return corte;
}

// Stops at the first entry that looks like a shape or holds a ";", without checking that it reads.
// Besides answering, it sets the graph's ContieneLlamadasaD2D, which it doesn't clear when no
// entry qualifies.
bool TPuntosDeCorte::requierecanvas2D() const {
  bool requiere = false;
  for (int i = 0; i < Count() && !requiere; ++i) {
    // The entry's first character once its blanks are gone, without copying it.
    const std::string& texto = Strings(i);
    // The unsigned char matters: bytes above 127, as in accented letters, would be negative in a
    // signed char and pass for blanks.
    const auto primero = std::find_if(texto.begin(), texto.end(),
                                      [](unsigned char c) { return c > ' '; });
    requiere = (primero != texto.end() && EmpiezaFigura(std::string(1, *primero))) ||
               texto.find(';') != std::string::npos;
  }
  if (requiere && ElEje) ElEje->Grafico()->ContieneLlamadasaD2D = true;
  return requiere;
}

void TPuntosDeCorte::Show(TCanvas& canvas) const {
  if (!visible || !ElEje || Count() == 0) return;
  const TEje& eje = *ElEje;
  const TGrafico& grafico = *eje.Grafico();
  const TCoordenadas& marco = *eje.TheCoord;
  const TEjeX& x = *marco.EjeX;
  const TEjeY& primerY = marco.PrimerEjeY();
  const bool esX = &eje == &x;
  const bool aLaDerecha = !esX && eje.getPosicion() == derecha;

  const TPen plumaAnterior = canvas.Pen;
  double lo = eje.FMin;
  double hi = eje.FMax;
  const double p = eje.LaEscala->potencia;
  // Applicability is judged on the untransformed lower end. Both ends and later each cut value
  // must go through the same transform, or the shares would mix two scales.
  const bool potencia = TransformaciondePotenciaAplicable(lo, p);
  if (potencia) {
    lo = TransformaciondePotencia(lo, p);
    hi = TransformaciondePotencia(hi, p);
  }
  // requierecanvas2D stands first so that its mark on the graph is made even when Direct2dSuported
  // is false.
  const bool mezcla = requierecanvas2D() && Direct2dSuported;
  // Shapes lie in the plot's data units, mapped as the first plotted item is.
  const TSerie* primera = grafico.Count() > 0 ? grafico.getSerie(0) : nullptr;
  const TItemGrafico* item = primera && primera->Count() > 0 ? primera->GetItem(0) : nullptr;

  for (int i = 0; i < Count(); ++i) {
    const TCorte corte = LeerCorte(Strings(i));
    if (corte.clase == TClaseDeCorte::Nada) continue;
    const TPen pluma = Objeto(i) ? *Objeto(i) : TPen{};
    const TBrush brochaAnterior = canvas.Brush;
    const std::vector<double>& v = corte.valores;

    if (corte.clase != TClaseDeCorte::Linea && corte.clase != TClaseDeCorte::Banda) {
      // Without a plotted item shapes have no mapping and are passed over; lines and bands still
      // draw.
      if (!item) continue;
      // The four fields are x, y of one corner and x, y of the opposite one, whichever axis owns
      // the list.
      const TPoint a = item->FitToCoord(v[0], v[1]);
      const TPoint b = item->FitToCoord(v[2], v[3]);
      // Corners given in any order make the same box.
      const TRect r{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
      const TBrush relleno{pluma.Color, bsSolid};
      switch (corte.clase) {
        case TClaseDeCorte::RectanguloRelleno:
          canvas.Brush = relleno;
          if (mezcla)
            ConOpacidad(canvas, Fopacity, [&] { canvas.FillRect(r); });
          else
            canvas.FillRect(r);
          break;
        case TClaseDeCorte::Rectangulo:
          // One pixel wide, times the graph's enlargement.
          canvas.Pen = mezcla ? pluma : TPen{pluma.Color, grafico.Fescala, psSolid};
          canvas.Brush.Style = bsClear;
          canvas.Rectangle(r);
          break;
        case TClaseDeCorte::ElipseRellena:
          canvas.Brush = relleno;
          // When blending, the fill is painted translucent without an edge, then the brush is
          // cleared so the second Ellipse adds only the outline at the painter's own opacity.
          // Otherwise that one call paints both.
          if (mezcla) {
            canvas.Pen.Style = psClear;
            ConOpacidad(canvas, Fopacity, [&] { canvas.Ellipse(r); });
            canvas.Brush.Style = bsClear;
          }
          canvas.Pen = pluma;
          canvas.Ellipse(r);
          break;
        default:
          canvas.Pen = pluma;
          canvas.Brush.Style = bsClear;
          canvas.Ellipse(r);
          break;
      }
      canvas.Brush = brochaAnterior;
      continue;
    }

    double va = v[0];
    double vb = corte.clase == TClaseDeCorte::Banda ? v[1] : v[0];
    if (potencia) {
      va = TransformaciondePotencia(va, p);
      vb = TransformaciondePotencia(vb, p);
    }
    // On a range from 10 to 30 the value 15 has share 0.25; with the X axis between pixels 100 and
    // 500 that is column 200.
    const double ra = (va - lo) / (hi - lo);
    const double rb = (vb - lo) / (hi - lo);
    const auto columna = [&x](double r) { return x.TheBegin.X + r * (x.TheEnd.X - x.TheBegin.X); };
    const auto fila = [&eje](double r) {
      return eje.TheBegin.Y - r * (eje.TheBegin.Y - eje.TheEnd.Y);
    };

    if (corte.clase == TClaseDeCorte::Linea) {
      if (!DentroDelEje(ra)) continue;
      canvas.Pen = pluma;
      if (esX) {
        const int c = Round(columna(ra));
        canvas.MoveTo(c, x.TheBegin.Y);
        canvas.LineTo(c, primerY.TheEnd.Y);
      } else {
        const int f = Round(fila(ra));
        canvas.MoveTo(eje.TheBegin.X, f);
        // The line crosses the plot from its own axis: leftwards from one on the right, rightwards
        // from the others.
        canvas.LineTo(aLaDerecha ? x.TheBegin.X : x.TheEnd.X, f);
      }
      continue;
    }

    // A band with either end outside the axis is left out whole, not trimmed.
    if (!DentroDelEje(ra) || !DentroDelEje(rb)) continue;
    std::vector<TPoint> esquinas;
    if (esX) {
      const int a = static_cast<int>(columna(ra));
      const int b = static_cast<int>(columna(rb));
      // The two ends of a band may be typed in either order.
      const int izq = std::min(a, b);
      const int der = std::max(a, b);
      esquinas = {{izq, x.TheBegin.Y},
                  {izq, primerY.TheEnd.Y},
                  {der, primerY.TheEnd.Y},
                  {der, x.TheBegin.Y}};
    } else {
      const int a = static_cast<int>(fila(ra));
      const int b = static_cast<int>(fila(rb));
      const int arriba = std::min(a, b);
      const int abajo = std::max(a, b);
      if (aLaDerecha)
        esquinas = {{x.TheBegin.X, abajo},
                    {x.TheBegin.X, arriba},
                    {eje.TheBegin.X, arriba},
                    {eje.TheBegin.X, abajo}};
      else {
        // Starts past the axis by the width of the frame's pen, so the band doesn't cover the axis
        // line.
        const int c = eje.TheBegin.X + marco.Pen.Width;
        esquinas = {{c, arriba}, {c, abajo}, {x.TheEnd.X, abajo}, {x.TheEnd.X, arriba}};
      }
    }
    canvas.Pen = TPen{pluma.Color, 1, psClear};
    canvas.Brush = TBrush{pluma.Color, bsSolid};
    canvas.Polygon(esquinas, mezcla ? kOpacidadDeBanda : 1);
    canvas.Brush = brochaAnterior;
  }
  canvas.Pen = plumaAnterior;
}

}  // namespace corvana
