/*
 * Lays out and draws a graph's legend as a grid of fields, each a sample of the series' mark
 * beside its label, and lifts the legend onto an overlay while it is dragged. Show first collects
 * the labels of the listed series, because field sizes, columns, rows and the placement in Colocar
 * are all measured from them. Selected starts a drag by blanking the legend's place in the visible
 * picture; Exit ends it and redraws the graph if something changed.
 */
#include "charts/legend.h"

#include <QtGui/QPainter>
#include <algorithm>

#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/ui/qt_color.h"

namespace corvana {

namespace {

// Rounded up, for the counts of a grid.
int DivisionHaciaArriba(int a, int b) { return (a + b - 1) / b; }

// A count limited to 1 .. n; 1 when there is nothing to list.
int EntreUnoYN(int valor, int n) { return std::max(1, std::min(valor, n)); }

// These characters send a label through EtiquetaOut instead of plain text output.
bool ConMarcas(const std::string& texto) {
  return texto.find_first_of("_^\\") != std::string::npos;
}

}  // namespace

// The graph is read at once for its background colour, so it must not be null.
TLeyenda::TLeyenda(TGrafico* grafico) : ElGrafico(grafico) {
  Font.SetSize(8);
  brush = {ElGrafico->FColor, bsSolid};
}

bool TLeyenda::Listada(const TSerie& serie) { return serie.FVisible && serie.GetLeyendaVisible(); }

int TLeyenda::SeriesListadas() const {
  int n = 0;
  for (int i = 0; i < ElGrafico->Count(); ++i) n += Listada(*ElGrafico->getSerie(i));
  return n;
}

int TLeyenda::GetSEC() const { return Round(FSEC * double(Fescala)); }
int TLeyenda::GetSEF() const { return Round(FSEF * double(Fescala)); }
int TLeyenda::GetSDIcono() const { return Round(FSDIcono * double(Fescala)); }

// Besides returning the height, this refreshes CPCV, the overhang of a connector line on each side
// of the sample, which Show and DibujarMuestra read later. The height comes from the first label
// alone.
int TLeyenda::AlturadeCampo() {
  hayunaserieconconectoresvisibles = false;
  for (int i = 0; i < ElGrafico->Count() && !hayunaserieconconectoresvisibles; ++i) {
    const TSerie& serie = *ElGrafico->getSerie(i);
    hayunaserieconconectoresvisibles = Listada(serie) && serie.FConnector.FVisible;
  }
  if (Etiquetas.empty()) {
    CPCV = 0;
    return 0;
  }
  const int alto = ElGrafico->TextHeight(Etiquetas.front(), Font);
  // A text height of 14 at scale 1 gives max(7, 10) = 10; without a listed series that shows its
  // connector there is no overhang.
  CPCV = hayunaserieconconectoresvisibles ? std::max(alto / 2, Round(20.0 * Fescala) / 2) : 0;
  return alto + GetSEF();
}

int TLeyenda::IconSize() { return AlturadeCampo() + 2 * CPCV; }

int TLeyenda::AnchodeCampo() {
  int texto = 0;
  for (const std::string& etiqueta : Etiquetas)
    texto = std::max(texto, ElGrafico->textwidth(etiqueta, Font));
  return texto + IconSize() + GetSEC() + GetSDIcono() + Round(10.0 * Fescala);
}

int TLeyenda::AnchoDisponible() const {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  return ElGrafico->LaImagen.width() - marco.GetMargenHorizontal() - marco.GetLeftMargin() -
         marco.GetRightMargin();
}

// Calls filas, which in turn calls this method, but the two never loop: with automatic columns
// beside the plot filas works from the height alone, and with fixed columns this returns before
// asking for rows.
int TLeyenda::GetColumnas() {
  const int n = SeriesListadas();
  if (!FColumnasAutomaticas) return EntreUnoYN(FColumnas, n);
  // Above or below the plot (and, having no rule of their own, centred or without a
  // position) the fields fill the plot's width; beside it they fill its height first.
  const int c = AlCostado() ? DivisionHaciaArriba(n, filas()) : AnchoDisponible() / AnchodeCampo();
  // The automatic count is stored as well, so switching automatic columns off goes on with the
  // last computed number.
  FColumnas = EntreUnoYN(c, n);
  return FColumnas;
}

int TLeyenda::filas() {
  const int n = SeriesListadas();
  if (FColumnasAutomaticas && AlCostado()) {
    const int alto = ElGrafico->coordenadas->GetHeight() + GetSEF();
    return EntreUnoYN(alto / std::max(AlturadeCampo(), 1), n);
  }
  // Rounded up so that a last, partly filled row counts: 7 series in 3 columns need 3 rows.
  return EntreUnoYN(DivisionHaciaArriba(n, GetColumnas()), n);
}

int TLeyenda::Right() { return Origen.X + GetColumnas() * AnchodeCampo() + 3 * Fescala; }

int TLeyenda::Bottom() {
  if (ElGrafico->GetNumSeriesVisible() < 1) return Origen.Y;
  // The row pitch, field height plus spacing, must stay the same as the one Show uses for T, or
  // the entries would leave the border.
  return Origen.Y + filas() * (AlturadeCampo() + GetSEF()) + 5 * Fescala;
}

// The origin cancels out in both sizes, so Colocar can ask for them before it has set the new
// origin.
int TLeyenda::Width() { return Right() - Origen.X + 2 * Fescala; }
int TLeyenda::Height() { return Bottom() - Origen.Y + 2 * Fescala; }

void TLeyenda::SetPosicion(Tposicion posicion) {
  FPosicion = posicion;
  // A free legend keeps the column count it has now instead of refitting it to the plot.
  if (posicion == libre) FColumnasAutomaticas = false;
}

void TLeyenda::SetMovida(bool movida) {
  FMovida = movida;
  FModificada = true;
}

void TLeyenda::Colocar() {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  const TPoint& origenDelGrafico = ElGrafico->FOrigen;
  const int s = Fescala;
  // Centres on the plot's width, starting at the X axis. Width includes the spacing that follows
  // the last column, so one GetSEC is added back.
  const auto centradaSobreElPlot = [&] {
    return (AnchoDisponible() - Width() + GetSEC()) / 2 + marco.EjeX->TheBegin.X;
  };
  switch (FPosicion) {
    case arriba:
      Origen = {centradaSobreElPlot(), origenDelGrafico.Y + 2 * s};
      break;
    case abajo:
      Origen = {centradaSobreElPlot(),
                ElGrafico->LaImagen.height() + origenDelGrafico.Y - Height()};
      break;
    case izquierda:
      Origen = {origenDelGrafico.X + 2 * s, marco.GetTopMargin() + origenDelGrafico.Y};
      break;
    case derecha:
      Origen = {ElGrafico->LaImagen.width() - Width(), marco.GetTopMargin() + origenDelGrafico.Y};
      break;
    default:
      // Free and centred legends keep their origin.
      break;
  }
}

void TLeyenda::Show(TCanvas& canvas) {
  const int n = SeriesListadas();
  if (visible && FPosicion != none && n > 0) {
    // Must precede every measurement below; labels left from an earlier pass would give wrong
    // sizes.
    Etiquetas.clear();
    for (int i = 0; i < ElGrafico->Count(); ++i)
      if (const TSerie& serie = *ElGrafico->getSerie(i); Listada(serie))
        Etiquetas.push_back(serie.FEtiqueta);
    // Once the user has moved the legend its origin is kept, whatever the position setting says.
    if (!FMovida) Colocar();
    const int s = Fescala;
    const int derecha = Right();
    const int abajo = Bottom();
    canvas.Brush = brush;
    canvas.FillRect({Origen.X - 3 * s, Origen.Y, derecha, abajo});
    if (BordeVisible) {
      canvas.Pen = {Font.Color, s, psSolid};
      canvas.Brush.Style = bsClear;
      canvas.Rectangle({Origen.X, Origen.Y, derecha, abajo});
    }
    const int h = AlturadeCampo();
    const int w = AnchodeCampo();
    const int c = GetColumnas();
    const int r = filas();
    int columna = 0;
    int fila = 0;
    int entrada = 0;
    for (int i = 0; i < ElGrafico->Count(); ++i) {
      const TSerie& serie = *ElGrafico->getSerie(i);
      if (!Listada(serie)) continue;
      // Entries fill row by row: with 2 columns, the third entry wraps to column 1, and only that
      // wrap advances the row.
      if (++columna > c) columna = 1;
      if (columna == 1 && ++fila > r) fila = 1;
      // CPCV is added on the left so that a connector line, which starts that far before the
      // sample, stays inside the field.
      const int L = Origen.X + CPCV + 5 * s + (columna - 1) * w;
      const int T = Origen.Y + 3 * s + (fila - 1) * (h + GetSEF());
      DibujarMuestra(canvas, serie, L, T, h);
      DibujarTexto(canvas, Etiquetas[static_cast<std::size_t>(entrada++)],
                   L + h + GetSEC() + GetSDIcono(), T, Round(T + h / 2.0));
    }
  }
  FModificada = false;
}

// Draws with the body of the series' first item, so the series must have one. The body's frame is
// changed for the drawing even though the method is const, and every path has to reach the restore
// at the end, or the item would keep the legend's coordinates.
void TLeyenda::DibujarMuestra(TCanvas& canvas, const TSerie& serie, int L, int T, int h) const {
  const TPoint centro{Round(L + h / 2.0), Round(T + h / 2.0)};
  TCuerpo& cuerpo = serie.Item(0)->cuerpo;
  // The item's frame is the item's own: the sample borrows it for its drawing.
  const TRect marcoDelItem = cuerpo.marco;
  if (serie.FConnector.FVisible) {
    const TPen pluma = canvas.Pen;
    canvas.Pen = serie.FConnector.Pen;
    canvas.MoveTo(L - CPCV, centro.Y);
    canvas.LineTo(L + h + CPCV, centro.Y);
    canvas.Pen = pluma;
    if (serie.FSize > 0) {
      // Half the side of the mark: a height of 20 gives 5, a mark 10 wide that leaves the
      // connector visible on both sides.
      const int q = h / 4;
      cuerpo.marco = {centro.X - q, centro.Y - q, centro.X + q, centro.Y + q};
      cuerpo.Show(canvas);
    } else {
      // A series of size 0 has no mark to show, so a one-pixel stroke in the item's pen stands for
      // it.
      canvas.Pen = serie.Item(0)->GetPen();
      canvas.MoveTo(centro.X, centro.Y);
      canvas.LineTo(centro.X + 1, centro.Y);
      canvas.Pen = pluma;
    }
  } else {
    cuerpo.marco = {L, T, L + h, T + h};
    cuerpo.Show(canvas);
  }
  cuerpo.marco = marcoDelItem;
}

void TLeyenda::DibujarTexto(TCanvas& canvas, const std::string& texto, int x, int T,
                            int centroY) const {
  canvas.Font = Font;
  canvas.Brush = brush;
  if (ConMarcas(texto)) {
    const TRect caja{x, T, x + ElGrafico->textwidth(texto, Font),
                     T + ElGrafico->TextHeight(texto, Font)};
    canvas.EtiquetaOut(caja, x, T, texto);
  } else {
    // Plain text is centred on the sample's middle line, while marked text starts at the field's
    // top.
    canvas.TextOut(x, centroY - ElGrafico->TextHeight(texto, Font) / 2, texto);
  }
}

// More than a hit test: a hit also starts the drag, and a miss or a hidden legend changes nothing.
bool TLeyenda::Selected(int x, int y) {
  if (!visible) return false;
  const TRect area{Origen.X, Origen.Y, Right(), Bottom()};
  if (!inside({x, y}, area)) return false;
  const QRect zona(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
  // Copied from the graph's image, which stays untouched; the blanking below is done on a second
  // copy.
  ImagenArrastrada = ElGrafico->LaImagen.copy(zona);
  // The visible picture is the last pass's: it shows the legend's place blank, framed by a
  // focus rectangle, while the overlay carries the legend.
  QImage vista = ElGrafico->LaImagen.copy();
  {
    // The inner block ends the painter before the picture is handed to the canvas.
    QPainter pintor(&vista);
    pintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
    pintor.setBrush(Qt::NoBrush);
    // The frame runs one pixel outside the legend's area, so the fill that follows does not cover
    // it.
    pintor.drawRect(zona.adjusted(-1, -1, 0, 0));
    pintor.fillRect(zona, QColorDe(ElGrafico->FColor));
  }
  ElGrafico->ElLienzo->Limpiar();
  ElGrafico->ElLienzo->TomarImagen(vista);
  VentanaDeGraficosEnlazada().MostrarCapaDeArrastre(ImagenArrastrada, Origen);
  // Makes Exit redraw the graph, which brings the legend back into the picture even if it was not
  // moved.
  FModificada = true;
  ElGrafico->FNeedRepaint = true;
  return true;
}

void TLeyenda::Exit() {
  VentanaDeGraficosEnlazada().OcultarCapaDeArrastre();
  // Without a change the picture is still valid, so hiding the overlay is enough.
  if (!FModificada) return;
  ElGrafico->FNeedRepaint = true;
  ElGrafico->Show();
  FModificada = false;
}

}  // namespace corvana
