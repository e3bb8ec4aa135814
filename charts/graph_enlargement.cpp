// A graph enlarged k times for a high-resolution picture, and shrunk back: every text, line
// width, symbol, tick, connector, arrow and error bar grows by the same factor, so that the
// large picture is the small one drawn k times as large. Enlarging and shrinking walk the
// same measures, so that shrinking gives back exactly what enlarging found.
#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/y_axes.h"

namespace corvana {

namespace {

// One step over the measures in pixels: times the factor when enlarging, divided by it
// when shrinking (whole measures enlarged first divide back exactly).
struct Paso {
  int factor;
  bool agrandar;

  void operator()(int& v) const { v = agrandar ? v * factor : v / factor; }
  void operator()(double& v) const { v = agrandar ? v * factor : v / factor; }
  void operator()(TFont& f) const { (*this)(f.Height); }
  // A pen of width 0 draws one pixel at any size, as it always did.
  void operator()(TPen& p) const { (*this)(p.Width); }
};

// A movable text's font, and its place where the place is in pixels.
void Escalar(TTitulo& texto, const Paso& paso, bool lugarEnPixeles) {
  paso(texto.Font);
  if (!lugarEnPixeles) return;
  paso(texto.Fleft);
  paso(texto.FTop);
}

void Escalar(TListadeEtiquetas& textos, const Paso& paso, bool lugarEnPixeles) {
  for (int i = 0; i < textos.Count(); ++i) Escalar(*textos.Objeto(i), paso, lugarEnPixeles);
}

// An axis: its labels' font, its title, its tick labels, its ticks and its cut lines.
void Escalar(TEje& eje, const Paso& paso) {
  paso(eje.Font);
  paso(eje.TickLength);
  if (eje.etiqueta) Escalar(*eje.etiqueta, paso, false);
  if (eje.LaEscala) Escalar(eje.LaEscala->LabelMarcks, paso, false);
  if (eje.PuntosDeCorte)
    for (int i = 0; i < eje.PuntosDeCorte->Count(); ++i) paso(*eje.PuntosDeCorte->Objeto(i));
}

// A series: its symbol size, its pens (outline, error bars, connector, arrows, band), its
// point labels, and what each item has of its own.
void Escalar(TSerie& serie, const Paso& paso, bool lugarEnPixeles) {
  paso(serie.FSize);
  paso(serie.FDefaultSize);
  paso(serie.FPen);
  paso(serie.FError.Pen);
  paso(serie.FConnector.Pen);
  paso(serie.FVectores.Pen);
  paso(serie.FEnvelope.FPen);
  paso(serie.FIdentificador.Font);
  for (const auto& item : serie.Items) {
    if (item->usomitamanio) paso(item->FMiTamanio);
    if (item->MiPen) paso(*item->MiPen);
    if (item->vector.editado) paso(item->vector.Pen);
    if (TTitulo* etiqueta = item->EtiquetaHecha()) Escalar(*etiqueta, paso, lugarEnPixeles);
  }
}

void Escalar(TGrafico& g, const Paso& paso) {
  // The canvas state a pass leaves behind, which the next layout measures with.
  paso(g.EstadoDelCanvas.Pen);
  paso(g.EstadoDelCanvas.Font);
  TLeyenda& leyenda = *g.Leyenda;
  paso(leyenda.Origen.X);
  paso(leyenda.Origen.Y);
  paso(leyenda.Font);
  paso(g.coordenadas->Pen);
  paso(g.LaGrilla.Pen);
  Escalar(*g.coordenadas->EjeX, paso);
  for (int i = 0; i < g.coordenadas->EjesY->Count(); ++i)
    Escalar(*g.coordenadas->EjesY->GetEje(i), paso);
  // Pies and stars place their texts in pixels; every other graph in data units, which
  // keep their place at any size.
  const TSerie* primera = g.getSerie(0);
  const bool lugarEnPixeles =
      primera && (primera->FTipo == stPiePlot || primera->FTipo == ststarplot);
  for (int i = 0; i < g.Count(); ++i) Escalar(*g.getSerie(i), paso, lugarEnPixeles);
  Escalar(g.FEtiquetas, paso, lugarEnPixeles);
  if (g.Titulo) Escalar(*g.Titulo, paso, false);
  if (g.SubTitulo) Escalar(*g.SubTitulo, paso, false);
}

}  // namespace

void TGrafico::expandir(int escala) {
  if (escala < 1) return;
  Fescala *= escala;
  DimensionarImagen();
  Escalar(*this, Paso{escala, true});
  Leyenda->Setescala(escala);
}

void TGrafico::contraer(int escala) {
  if (escala < 1) return;
  Fescala /= escala;
  Escalar(*this, Paso{escala, false});
  Leyenda->Setescala(1);
}

}  // namespace corvana
