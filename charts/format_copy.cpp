/*
 * Copies the look of one graph onto another and keeps the links between a graph and its followers.
 * CopiarFormatoDelGrafico is the way in: it reads the copy options of the source, not of the
 * target, and hands them to one helper for each part of the picture. Some attributes are copied
 * whatever the options say, the rest only when their option is checked. A link is stored at both
 * ends, as a pointer in the follower and an entry in the followed graph's list, and the
 * subscription methods change the two together.
 */
#include "charts/format_copy.h"

#include <algorithm>
#include <memory>
#include <string>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"

namespace corvana {

namespace {

constexpr int PorNombres = 1;
constexpr int PorOrden = 2;

// The names of one axis's copy options, by the axis's prefix ("EjeX", "EjeY").
struct OpcionesDelEje {
  // The two tables below fill these fields by position, so a new field needs its name at the same
  // place in both.
  std::string etiqueta, minimo, maximo, decimales, ticks, atribEtiqueta, atribEscala, atribEje;
};

// Marcada compares names letter for letter, case included, so the small first letter of the label
// option here counts.
const OpcionesDelEje kEjeX{"cbEjeX_Etiqueta",    "CbEjeX_Minimo",  "CbEjeX_Maximo",
                           "CbEjeX_Decimales",   "CbEjeX_Ticks",   "CbEjeX_AtribEtiqueta",
                           "CbEjeX_AtribEscala", "CbEjeX_AtribEje"};
const OpcionesDelEje kEjeY{"CbEjeY_Etiqueta",    "CbEjeY_Minimo",  "CbEjeY_Maximo",
                           "CbEjeY_Decimales",   "CbEjeY_Ticks",   "CbEjeY_AtribEtiqueta",
                           "CbEjeY_AtribEscala", "CbEjeY_AtribEje"};

// The target is emptied first, so both arguments must not be the same list. Each pen is copied
// into a new one that the target owns; a cut point without a pen gets a default pen.
void CopiarPuntosDeCorte(const TPuntosDeCorte& fuente, TPuntosDeCorte& destino) {
  destino.EliminarTramo(0, destino.Count());
  for (int i = 0; i < fuente.Count(); ++i) {
    const TPen* pen = fuente.Objeto(i);
    destino.Add(fuente.Strings(i), pen ? std::make_unique<TPen>(*pen) : std::make_unique<TPen>());
  }
}

// The options of the table that both kinds of axis share, up to and including the ticks.
void CopiarLimitesYTicks(const HerenciaDeFormato& h, const OpcionesDelEje& o, TEje& fuente,
                         TEje& destino) {
  if (h.Marcada(o.etiqueta)) destino.etiqueta->SetText(fuente.etiqueta->FText);
  if (h.Marcada(o.minimo)) destino.SetMin(fuente.FMin);
  if (h.Marcada(o.maximo)) destino.SetMax(fuente.FMax);
  if (h.Marcada(o.ticks)) {
    destino.FTicks = fuente.GetTicks();
    destino.Fticksinteriores = fuente.Fticksinteriores;
  }
  if (h.Marcada(o.decimales)) destino.LaEscala->SetDecimales(fuente.LaEscala->GetDecimales());
}

// The label and scale attributes; a Y axis's title also takes the brush.
void CopiarAtributos(const HerenciaDeFormato& h, const OpcionesDelEje& o, const TEje& fuente,
                     TEje& destino, bool conFondo) {
  if (h.Marcada(o.atribEtiqueta)) {
    destino.etiqueta->SetVisible(fuente.etiqueta->FVisible);
    destino.etiqueta->Font = fuente.etiqueta->Font;
    if (conFondo) destino.etiqueta->brush = fuente.etiqueta->brush;
  }
  if (h.Marcada(o.atribEscala)) {
    const TEscala& de = *fuente.LaEscala;
    TEscala& a = *destino.LaEscala;
    a.SetVisible(de.FVisible);
    destino.Font = fuente.Font;
    a.fdobleline = de.fdobleline;
    a.doblelineodd = de.doblelineodd;
    // The two scales can hold different numbers of labels. Only the pairs are copied: with 5
    // labels here and 3 in the source, the last 2 keep their own visibility.
    const int rotulos = std::min(a.LabelMarcks.Count(), de.LabelMarcks.Count());
    for (int i = 0; i < rotulos; ++i)
      a.LabelMarcks.Objeto(i)->SetVisible(de.LabelMarcks.Objeto(i)->FVisible);
  }
}

void CopiarEjeX(const HerenciaDeFormato& h, TGrafico& fuente, TGrafico& destino) {
  TEjeX& de = *fuente.coordenadas->EjeX;
  TEjeX& a = *destino.coordenadas->EjeX;
  CopiarLimitesYTicks(h, kEjeX, de, a);
  // The category list goes along only when both limits are copied and the target's own scale is
  // categorical. The default options leave the limits out, so by default the target keeps its
  // categories.
  if (SeguidoresTomanLasCategorias(fuente) && a.LaEscala->FEscalaTipo == tdCategoria)
    a.ListaCategorias = de.ListaCategorias;
  CopiarAtributos(h, kEjeX, de, a, false);
  if (h.Marcada(kEjeX.atribEje)) {
    a.SetVisible(de.FVisible);
    CopiarPuntosDeCorte(*de.PuntosDeCorte, *a.PuntosDeCorte);
    destino.coordenadas->FShiftTop = fuente.coordenadas->FShiftTop;
    destino.coordenadas->FShiftBottom = fuente.coordenadas->FShiftBottom;
  }
}

// j must be below the Y-axis count of both graphs; the caller limits it to the smaller count.
void CopiarEjeY(const HerenciaDeFormato& h, TGrafico& fuente, TGrafico& destino, int j) {
  TEjeY& de = *fuente.coordenadas->EjesY->GetEje(j);
  TEjeY& a = *destino.coordenadas->EjesY->GetEje(j);
  CopiarLimitesYTicks(h, kEjeY, de, a);
  CopiarAtributos(h, kEjeY, de, a, true);
  if (h.Marcada(kEjeY.atribEje)) {
    a.SetVisible(de.FVisible);
    CopiarPuntosDeCorte(*de.PuntosDeCorte, *a.PuntosDeCorte);
    // The axes draw with their frame's pen.
    destino.coordenadas->Pen = fuente.coordenadas->Pen;
    // The position is set before it is read back below, so the margin that is copied belongs to
    // the side where the axis now stands.
    a.SetPosicion(de.FPosicion);
    if (a.getPosicion() == izquierda)
      destino.coordenadas->FShiftLeft = fuente.coordenadas->FShiftLeft;
    else
      destino.coordenadas->FShiftRight = fuente.coordenadas->FShiftRight;
  }
}

// What a Y axis takes whatever the options say.
void CopiarEjeYSiempre(const TEjeY& de, TEjeY& a, TGrafico& fuente, TGrafico& destino) {
  a.Font = de.Font;
  a.etiqueta->Font = de.etiqueta->Font;
  a.etiqueta->brush = de.etiqueta->brush;
  destino.coordenadas->Pen = fuente.coordenadas->Pen;
}

// The name stays the target's own, which keeps the pairing by name stable from one copy to the
// next. The kind is copied too, so pairing by order can turn a series into another kind.
void CopiarSerie(const TSerie& de, TSerie& a) {
  a.SetTipo(de.FTipo);
  a.Fbrush = de.Fbrush;
  a.FPen = de.FPen;
  a.FConnector.assign(de.FConnector);
  a.FEnvelope.assign(de.FEnvelope);
  a.FError.assign(de.FError);
  a.SetDefaultSize(de.FDefaultSize);
  a.FBordeCuerpoVisible = de.FBordeCuerpoVisible;
  a.FRellenoCuerpoVisible = de.FRellenoCuerpoVisible;
  a.FSimbolo = de.FSimbolo;
  a.FIdentificador.assign(de.FIdentificador);
  a.SetFVisible(de.FVisible);
  a.FVectores.assign(de.FVectores);
  a.FLeyendaVisible = de.GetLeyendaVisible();
}

void CopiarSeries(int eleccion, const TGrafico& fuente, TGrafico& destino) {
  if (eleccion == PorOrden) {
    // Series beyond the shorter list stay as they are: 3 in the source and 5 in the target change
    // the first 3 only.
    const int n = std::min(fuente.Count(), destino.Count());
    for (int i = 0; i < n; ++i) CopiarSerie(*fuente.getSerie(i), *destino.getSerie(i));
  } else if (eleccion == PorNombres) {
    for (int i = 0; i < destino.Count(); ++i) {
      TSerie& a = *destino.getSerie(i);
      // The kind the target had before any match: a match changes nothing of it.
      const TSerieTipo tipo = a.FTipo;
      // The search goes on after a match, so when the source has two series of the same name and
      // kind, the later one decides. A series of the same name but another kind is passed over.
      for (int k = 0; k < fuente.Count(); ++k) {
        const TSerie& de = *fuente.getSerie(k);
        if (de.FEtiqueta == a.FEtiqueta && de.FTipo == tipo) CopiarSerie(de, a);
      }
    }
  }
}

void CopiarLeyenda(const HerenciaDeFormato& h, TLeyenda& de, TLeyenda& a) {
  if (h.Marcada("cbLeyendaPosicon")) a.SetPosicion(de.GetPosicion());
  if (h.Marcada("cbLeyendaNroColumnas")) {
    a.FColumnas = de.GetColumnas();
    a.FColumnasAutomaticas = de.FColumnasAutomaticas;
  }
  if (h.Marcada("CbLeyendaAtribGenerales")) {
    a.visible = de.visible;
    a.Font = de.Font;
    a.brush = de.brush;
    a.BordeVisible = de.BordeVisible;
    a.SetMovida(false);
  }
}

void CopiarTitulo(const HerenciaDeFormato& h, const TTitulo& de, TTitulo& a) {
  if (h.Marcada("CbTituloAtribGenerales")) {
    a.SetVisible(de.FVisible);
    a.Font = de.Font;
    a.brush = de.brush;
    a.FOrientacion = de.FOrientacion;
  }
  if (h.Marcada("cbTituloEtiqueta")) a.SetText(de.FText);
  if (h.Marcada("CbTituloPosicion")) {
    a.SetLeft(de.GetLeft());
    a.SetTop(de.GetTop());
  }
}

}  // namespace

const std::vector<TGrafico*>& SeguidoresDeFormato(const TGrafico& grafico) {
  return grafico.FSubscriptoresdeFormato;
}

// One limit alone is not enough: with only the minimum checked the answer is false, and CopiarEjeX
// leaves the categories alone.
bool SeguidoresTomanLasCategorias(const TGrafico& grafico) {
  const HerenciaDeFormato& h = grafico.HerenciadeFormato;
  return h.Marcada(kEjeX.minimo) && h.Marcada(kEjeX.maximo);
}

void TGrafico::CopiarFormatoDelGrafico(TGrafico* fuente) {
  // A drawing pass calls this with the followed graph, which is null for a graph that follows
  // none, so null has to be a quiet return. Copying from itself would empty the cut points before
  // they are read.
  if (!fuente || fuente == G || fuente == this) return;
  const HerenciaDeFormato& h = fuente->HerenciadeFormato;
  LaGrilla.assign(fuente->LaGrilla);
  FColor = fuente->FColor;
  CopiarEjeX(h, *fuente, *this);
  // Only the Y axes that both graphs have are paired, by index. With 2 in the source and 3 here,
  // the third keeps its format.
  const int comunes = std::min(coordenadas->EjesY->Count(), fuente->coordenadas->EjesY->Count());
  for (int j = 0; j < comunes; ++j)
    CopiarEjeYSiempre(*fuente->coordenadas->EjesY->GetEje(j), *coordenadas->EjesY->GetEje(j),
                      *fuente, *this);
  CopiarSeries(h.rgAtributosdeSeries, *fuente, *this);
  for (int j = 0; j < comunes; ++j) CopiarEjeY(h, *fuente, *this, j);
  CopiarLeyenda(h, *fuente->Leyenda, *Leyenda);
  CopiarTitulo(h, *fuente->Titulo, *Titulo);
}

void TGrafico::SubsCribirAlFormatoDe(TGrafico* fuente) {
  // The old link goes before the argument is checked, so passing null or the graph itself just
  // ends the following. Subscribing again to the same source adds no second entry but moves this
  // graph to the end of the list.
  CancelarSubscripcion();
  if (!fuente || fuente == this) return;
  FEditorDeFormato = fuente;
  fuente->FSubscriptoresdeFormato.push_back(this);
}

void TGrafico::CancelarSubscripcion() {
  if (!FEditorDeFormato) return;
  // The list is reached through the pointer, so the entry has to go before the pointer is cleared.
  std::erase(FEditorDeFormato->FSubscriptoresdeFormato, this);
  FEditorDeFormato = nullptr;
}

void TGrafico::CancelarSubscripciones() {
  CancelarSubscripcion();
  // Last first; a follower leaves the list as it cancels.
  while (!FSubscriptoresdeFormato.empty()) {
    TGrafico* seguidor = FSubscriptoresdeFormato.back();
    // Each round removes at least the last entry, which is what ends the loop. A follower whose
    // pointer leads back here takes itself out; an entry whose graph points elsewhere is dropped
    // without touching that graph's own link.
    if (seguidor->FEditorDeFormato == this)
      seguidor->CancelarSubscripcion();
    else
      FSubscriptoresdeFormato.pop_back();
  }
}

}  // namespace corvana
