/*
 * Produces the tick labels of an axis: their text, their places and the room they need. Show()
 * puts the date pattern in force and hands over to Dibujar(), which recomputes every label and
 * leaves in marco the area that Selected() tests. GetAncho() serves both the frame layout and the
 * drawing, so a change there moves the bottom labels as well as the space kept for them.
 * LabelMarcks lives on between drawings, and its labels are found again by tick index.
 */
#include "charts/scale.h"

#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// Whole-number labels: fixed, no decimals, every integer digit.
constexpr int PrecisionCompleta = 18;

// The program's format settings as they were, back in force when drawing ends however it
// ends.
class FormatoGuardado {
 public:
  FormatoGuardado() : guardado_(MisFormatingSettings) {}
  ~FormatoGuardado() { MisFormatingSettings = guardado_; }
  FormatoGuardado(const FormatoGuardado&) = delete;
  FormatoGuardado& operator=(const FormatoGuardado&) = delete;

 private:
  RtlFormat::FormatSettings guardado_;
};

// Only the first series decides; a graph without series hides nothing.
bool OcultaLasEscalas(const TGrafico& grafico) {
  const TSerie* primera = grafico.getSerie(0);
  return primera &&
         ConjuntoDeTiposDeSerie{stPiePlot, ststarplot, stScatterPlotM, stMSNetWork}.Contiene(
             primera->FTipo);
}

}  // namespace

// With "/" as separator the results are "dd/MM/YY" and "dd/MM".
std::string PatronDeFechaDeEscala(bool conAnio) {
  const std::string separador(1, MisFormatingSettings.DateSeparator);
  return conAnio ? "dd" + separador + "MM" + separador + "YY" : "dd" + separador + "MM";
}

TEscala::TEscala(TEje* eje) : ElEje(eje), LabelMarcks(eje->Grafico()) {}

TGrafico& TEscala::Grafico() const { return *ElEje->Grafico(); }

bool TEscala::GetVisible() const { return FVisible && !OcultaLasEscalas(Grafico()); }

// For whole numbers, categories and dates the requested format is ignored. For reals, fixed and
// exponent formats also reset the digits, so SetDecimales() must be called after this, not before.
void TEscala::SetFormato(TFloatFormat formato) {
  switch (FEscalaTipo) {
    case tdEntero:
    case tdCategoria:
    case tdfecha:
      FDigSig = 999;
      break;
    case tdReal:
      FFormato = formato;
      if (formato == ffExponent) {
        FDecimales = 2;
        FDigSig = 3;
      } else if (formato == ffFixed) {
        FDigSig = 999;
        FDecimales = FDigSig;
      }
      break;
    default:
      break;
  }
}

// The same number means significant digits in exponent format and decimals in fixed format; other
// formats ignore it.
void TEscala::SetDecimales(int n) {
  if (FFormato == ffExponent) FDigSig = n;
  if (FFormato == ffFixed) FDecimales = n;
}

void TEscala::Setdobleline(bool doble) {
  fdobleline = doble;
  // Flips on each call with true, even if double lines were already on; switching off keeps the
  // current half.
  if (doble) doblelineodd = !doblelineodd;
}

bool TEscala::Getdobleline() const {
  return fdobleline && !(ElEje->getPosicion() == abajo && ElEje->Font.Orientation != 0);
}

const TFont& TEscala::GetFont() const { return ElEje->Font; }
double TEscala::GetMin() const { return ElEje->FMin; }
double TEscala::GetMax() const { return ElEje->FMax; }
double TEscala::GetBase() const { return ElEje->Fbase; }

int TEscala::Getoverhead() const { return FOverHead * Grafico().Fescala; }

bool TEscala::Selected(int x, int y) const { return inside({x, y}, marco); }

std::string TEscala::TextoDeValor(double v) const {
  const char separador = MisFormatingSettings.DecimalSeparator;
  // Whole-number scales ignore FFormato, FDigSig and FDecimales.
  if (FEscalaTipo == tdEntero) return TextoDeEscala(v, ffFixed, PrecisionCompleta, 0, separador);
  return TextoDeEscala(v, FFormato, FDigSig, FDecimales, separador);
}

std::string TEscala::DecodificarCategoria(const std::string& texto) {
  return LimpiarEspacios(FechaEmpaquetada2Fecha(texto));
}

int TEscala::EtiquetaMasAncha() const {
  const TGrafico& g = Grafico();
  const TFont& fuente = ElEje->Font;
  switch (FEscalaTipo) {
    case tdEntero:
    case tdReal:
      // Measures the larger bound with a minus sign, so an axis from -5 to 120 reserves room for
      // "-120".
      return g.textwidth(TextoDeValor(-std::max(std::fabs(ElEje->FMin), std::fabs(ElEje->FMax))),
                         fuente) +
             Getoverhead();
    case tdCategoria: {
      // Keeps at least 5 pixels without categories; the added "A" leaves a letter's width to
      // spare.
      int ancho = 5;
      for (const std::string& categoria : ElEje->ListaCategorias)
        ancho = std::max(ancho, g.textwidth(categoria + "A", fuente));
      return ancho + Getoverhead();
    }
    case tdfecha:
      // The pattern itself is measured, since each of its letters stands for one digit.
      return g.textwidth(PatronDeFechaDeEscala(FShowYear), fuente) + Getoverhead();
    default:
      return 0;
  }
}

// Orientation 0 needs the text's height below the axis or its width beside it, 1 the reverse, and
// 2 the width times 0.707, the cosine of 45 degrees: 100 pixels become 71. At the bottom, two
// lines of height 12 with a gap of 3 take 2 * 12 + 3 + 3 = 30. A hidden scale still takes the gap.
int TEscala::GetAncho() const {
  const int gap = Getoverhead();
  if (!GetVisible()) return gap;
  const TGrafico& g = Grafico();
  const int codigo = ElEje->Font.Orientation;
  if (ElEje->getPosicion() == abajo) {
    if (ElEje->GetdesplazadoRespectoDelCentro()) return gap;
    int h = 0;
    if (codigo == 0) h = g.TextHeight("A", ElEje->Font);
    if (codigo == 1) h = EtiquetaMasAncha();
    if (codigo == 2) h = Round(EtiquetaMasAncha() * 0.707);
    return Getdobleline() ? 2 * h + 3 + gap : h + gap;
  }
  int ancho = 0;
  if (codigo == 0) ancho = EtiquetaMasAncha();
  if (codigo == 1) ancho = g.TextHeight("A", ElEje->Font);
  if (codigo == 2) ancho = Round(EtiquetaMasAncha() * 0.707);
  return Getdobleline() ? 2 * ancho : ancho;
}

void TEscala::Show(TCanvas& canvas) {
  // Must be built before the pattern changes, since its destructor puts back what it copied here,
  // on the early return too.
  FormatoGuardado guardado;
  MisFormatingSettings.ShortDateFormat = PatronDeFechaDeEscala(FShowYear);
  if (!GetVisible()) return;
  Dibujar(canvas);
}

std::string TEscala::TextoDelTick(int i, int n, double lo, double hi, bool transformada) const {
  // Needs n of at least 2. From 0 to 10 with 6 ticks the step is 2, so tick 3 reads 6.
  const double paso = (hi - lo) / (n - 1);
  switch (FEscalaTipo) {
    case tdReal:
    case tdEntero: {
      double v = lo + i * paso;
      // Ticks are evenly spaced in the transformed values, so each is turned back before it is
      // written.
      if (transformada) v = InversaTransformaciondePotencia(v, potencia);
      return TextoDeValor(v);
    }
    case tdfecha:
      // With a spacing of 2, ticks 0, 2 and 4 carry a date; max() keeps a spacing of 0 from
      // dividing by zero.
      if (i % std::max(1, ElEje->RotulosVisiblesDeCategorias) != 0) return "";
      return RtlFormat::FechaATexto(std::round(lo + i * paso), MisFormatingSettings);
    case tdCategoria: {
      const int categorias = static_cast<int>(ElEje->ListaCategorias.size());
      // Categories start at tick 1: tick 0 and ticks past the last category stay blank. A spacing
      // of 2 labels ticks 1, 3 and 5.
      if (i == 0 || i > categorias ||
          (i - 1) % std::max(1, ElEje->RotulosVisiblesDeCategorias) != 0)
        return "";
      return DecodificarCategoria(ElEje->ListaCategorias[static_cast<std::size_t>(i - 1)]);
    }
    default:
      return "";
  }
}

void TEscala::Dibujar(TCanvas& canvas) {
  TGrafico& g = Grafico();
  TEje& eje = *ElEje;
  const Tposicion lado = eje.getPosicion();
  const int x0 = eje.TheBegin.X;
  int y0 = eje.TheBegin.Y;
  // The cast relies on every bottom axis being a TEjeX.
  if (lado == abajo && eje.GetdesplazadoRespectoDelCentro())
    y0 = static_cast<const TEjeX&>(eje).FilaDelCentroDelEjeY();
  canvas.Font = eje.Font;
  canvas.Brush.Color = g.FColor;
  const int S = eje.Font.Size();
  const int codigo = eje.Font.Orientation;

  double lo = eje.FMin;
  double hi = eje.FMax;
  bool transformada = false;
  if (FEscalaTipo == tdEntero || FEscalaTipo == tdReal) {
    if (TransformaciondePotenciaAplicable(eje.FMin, potencia)) {
      lo = TransformaciondePotencia(lo, potencia);
      hi = TransformaciondePotencia(hi, potencia);
      transformada = potencia != 1;
    } else {
      // The power is reset in the scale itself, so it stays 1 for later drawings as well.
      potencia = 1;
    }
  }
  const int n = eje.GetTicks();

  // The widest label, for the second line of double labels and the hit area.
  int W = 0;
  switch (FEscalaTipo) {
    case tdReal:
    case tdEntero:
      // Only the two end ticks are measured for numbers.
      W = std::max(g.textwidth(TextoDelTick(n - 1, n, lo, hi, transformada), eje.Font),
                   g.textwidth(TextoDelTick(0, n, lo, hi, transformada), eje.Font));
      break;
    case tdCategoria:
      for (const std::string& categoria : eje.ListaCategorias)
        W = std::max(W, g.textwidth(DecodificarCategoria(categoria), eje.Font));
      break;
    case tdfecha:
      W = g.textwidth(MisFormatingSettings.ShortDateFormat, eje.Font);
      break;
    default:
      break;
  }

  const bool doble = Getdobleline();
  const int TL = eje.TickLength;
  const double TI = eje.TickInterval;
  const int yBegin = eje.TheBegin.Y;
  // A quarter of the font size, but at least 1 pixel: size 10 gives 2, size 3 gives 1.
  const int margenIzquierdo = static_cast<int>(std::trunc(std::max(S / 4, 1)));
  int w = 0;
  int h = 0;
  for (int i = 0; i < n; ++i) {
    const std::string texto = TextoDelTick(i, n, lo, hi, transformada);
    w = g.textwidth(texto, eje.Font);
    h = g.TextHeight(texto, eje.Font);
    if (LabelMarcks.Count() > 0) {
      if (codigo >= 0 && codigo <= 2) {
        const auto orientacion = static_cast<TtituloOrientacion>(codigo);
        for (int k = 0; k < LabelMarcks.Count(); ++k) {
          TTitulo& etiqueta = *LabelMarcks.Objeto(k);
          if (etiqueta.FOrientacion != orientacion) etiqueta.SetOrientacion(orientacion);
        }
      }
      // The first label's orientation sets the box for all: upright text swaps width and height,
      // and diagonal text 60 wide takes 42 by 42.
      const TtituloOrientacion primera = LabelMarcks.Objeto(0)->FOrientacion;
      if (primera == vertical) {
        h = w;
        w = g.TextHeight("A", eje.Font);
      } else if (primera == DiagonalPositiva) {
        h = w = Round(w * 0.707);
      }
    }
    // doblelineodd sends ticks 1, 3, 5 to the second line; otherwise 0, 2, 4 go there.
    const bool segundaLinea = doble && (doblelineodd ? i % 2 == 1 : i % 2 == 0);
    int left = 0;
    int top = 0;
    if (lado == abajo) {
      // Half the width centres the label on its tick. The halved value is also what widens marco
      // after the loop.
      w /= 2;
      left = Round(x0 + i * TI - w);
      top = y0 + eje.GetAncho();
      // The second line stands one label height and 3 pixels below the first.
      if (segundaLinea) top += h + 3;
    } else {
      // Screen Y grows downward, so higher ticks subtract. With size 10, yBegin 200 and interval
      // 20, tick 2 has its top at 2 + 150 = 152.
      top = codigo == 0 ? Round(Round(0.2 * S) + (yBegin - i * TI - S))
                        : Round(yBegin - i * TI - h / 2);
      if (lado == izquierda) {
        left = codigo == 2 ? x0 - h - TL - margenIzquierdo : x0 - w - TL - margenIzquierdo;
        // Moves the label out by the widest one: x0 100, W 40, w 30 and TL 5 give 23, so it ends
        // at 53, where the widest first-line label begins at font size 10.
        if (segundaLinea) left = x0 - W - w - TL - 2;
      } else {
        left = x0 + TL + 1;
        if (segundaLinea) left = x0 + 2 * W + TL - w + 2;
      }
    }
    TTitulo* etiqueta = LabelMarcks.getetiqueta(i);
    if (etiqueta) {
      // An edited label keeps its own text, font and colour.
      if (!etiqueta->FEditado) {
        etiqueta->editbox = nullptr;
        etiqueta->SetText(texto);
        etiqueta->Font = eje.Font;
        etiqueta->brush.Color = g.FColor;
      }
      // Only a category label that was moved keeps its place; the others return to their ticks at
      // each drawing.
      if (!(FEscalaTipo == tdCategoria && etiqueta->getmovido())) {
        etiqueta->SetLeft(left);
        etiqueta->SetTop(top);
      }
      if (FEscalaTipo != tdCategoria) etiqueta->setEditado(false);
    } else {
      LabelMarcks.addEtiqueta(left, top, nullptr, texto);
      // A new label is appended, so it is the last one.
      etiqueta = LabelMarcks.getetiqueta(LabelMarcks.Count() - 1);
      etiqueta->Font = eje.Font;
      etiqueta->Font.Orientation = horizontal;
      etiqueta->brush.Color = g.FColor;
    }
    etiqueta->Show(canvas);
  }

  // From here on w and h are those of the last tick, so marco is sized by that label, with W added
  // beside a left axis.
  const int ancho = eje.GetAncho();
  if (lado == abajo) {
    marco.Left = x0 - w;
    marco.Top = y0 + ancho;
    marco.Right = eje.TheEnd.X + w;
    marco.Bottom = marco.Top + h;
    return;
  }
  marco.Top = eje.TheEnd.Y - h;
  marco.Bottom = eje.TheBegin.Y + h;
  if (lado == izquierda) {
    marco.Left = codigo == 0 ? x0 - ancho - W : x0 - ancho - h + S;
    if (doble) marco.Left -= W;
    marco.Right = x0 - ancho;
  } else {
    marco.Left = x0 + ancho;
    marco.Right = marco.Left + w + (doble ? w : 0);
  }
}

}  // namespace corvana
