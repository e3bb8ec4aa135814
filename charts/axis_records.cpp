// The graph-file records of the plot frame, its axes and their scales.
#include <algorithm>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "core/numeric/list_index.h"
#include "core/services/preferences.h"

namespace corvana {

namespace {

constexpr const char* kTicksInteriores = "Eje_tickinteriores";

}  // namespace

void TEscala::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(marco.Left);
  archivo.Entero(marco.Top);
  archivo.Entero(marco.Right);
  archivo.Entero(marco.Bottom);
  archivo.Booleano(FVisible);
  archivo.Booleano(doblelineodd);
  archivo.Entero(FOverHead);
  archivo.Entero(FFormato);
  archivo.Entero(FDigSig);
  archivo.Entero(FDecimales);
  archivo.Entero(FEscalaTipo);
  archivo.Real(potencia);
  archivo.Booleano(fdobleline);
  LabelMarcks.guardar(archivo);
}

void TEscala::cargar(TLectorGrafico& archivo) {
  marco.Left = archivo.Entero();
  marco.Top = archivo.Entero();
  marco.Right = archivo.Entero();
  marco.Bottom = archivo.Entero();
  FVisible = archivo.Booleano();
  doblelineodd = archivo.Booleano();
  FOverHead = archivo.Medida();
  FFormato = static_cast<TFloatFormat>(archivo.Entero());
  FDigSig = archivo.Entero();
  FDecimales = archivo.Entero();
  FEscalaTipo = static_cast<TTipoDato>(archivo.Entero());
  potencia = archivo.Real();
  fdobleline = archivo.Booleano();
  LabelMarcks.cargar(archivo);
  if (LabelMarcks.Count() > 0) ElEje->Font = LabelMarcks.getetiqueta(0)->Font;
}

void TEje::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(RotulosVisiblesDeCategorias);
  archivo.guardarpunto(TheBegin);
  archivo.guardarpunto(TheEnd);
  archivo.Entero(FTicks);
  archivo.Entero(TickLength);
  archivo.guardarFont(Font);
  etiqueta->guardar(archivo);
  archivo.Booleano(FVisible);
  LaEscala->guardar(archivo);
  archivo.Entero(Orientacion);
  archivo.Entero(FPosicion);
  archivo.Entero(FOverHead);
  archivo.guardarStringList(ListaCategorias);
  PuntosDeCorte->guardar(archivo);
  archivo.Entero(FDefaultFontSize);
  archivo.Real(FMin);
  archivo.Booleano(FMinimoEditado);
  archivo.Real(FMax);
  archivo.Booleano(FMaximoEditado);
  archivo.Real(Fbase);
  archivo.Booleano(FMarcoVisible);
  archivo.Real(TickInterval);
  archivo.Texto(std::string(kTicksInteriores) + "=" + (Fticksinteriores ? "1" : "0"));
}

void TEje::cargar(TLectorGrafico& archivo) {
  RotulosVisiblesDeCategorias = archivo.Entero();
  archivo.cargarpunto(TheBegin);
  archivo.cargarpunto(TheEnd);
  FTicks = archivo.Entero();
  TickLength = archivo.Entero();
  archivo.cargarFont(Font);
  etiqueta->cargar(archivo);
  FVisible = archivo.Booleano();
  LaEscala->cargar(archivo);
  Orientacion = static_cast<Torientacion>(archivo.Entero());
  FPosicion = static_cast<Tposicion>(archivo.Entero());
  FOverHead = archivo.Medida();
  archivo.cargarStringList(ListaCategorias);
  PuntosDeCorte->cargar(archivo);
  FDefaultFontSize = archivo.Entero();
  FMin = archivo.Real();
  SetMinimoEditado(archivo.Booleano());
  FMax = archivo.Real();
  SetMaximoEditado(archivo.Booleano());
  Fbase = archivo.Real();
  FMarcoVisible = archivo.Booleano();
  TickInterval = archivo.Real();
  if (archivo.versionalmacenada > 1)
    Fticksinteriores =
        BuscarEnListaparametros({std::string(archivo.Linea())}, kTicksInteriores).Verdadero;
}

void TCoordenadas::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(EjesY->Count());
  for (int i = 0; i < EjesY->Count(); ++i) EjesY->GetEje(i)->guardar(archivo);
  EjeX->guardar(archivo);
  for (int i = 0; i < ElGrafico->Count(); ++i) {
    const TEje* eje = ElGrafico->getSerie(i)->FEjeY;
    int indice = 0;
    for (int k = 0; k < EjesY->Count(); ++k)
      if (EjesY->GetEje(k) == eje) indice = k;
    archivo.Entero(indice);
  }
  archivo.guardarPen(Pen);
  archivo.Entero(FShiftLeft);
  archivo.Entero(FShiftRight);
  archivo.Entero(FShiftTop);
  archivo.Entero(FShiftBottom);
  archivo.Entero(FMargenHorizontal);
  archivo.Entero(FMargenVertical);
}

void TCoordenadas::cargar(TLectorGrafico& archivo) {
  const int ejes = archivo.Cuenta();
  PrimerEjeY().cargar(archivo);
  for (int i = 1; i < ejes; ++i) EjesY->AddEje()->cargar(archivo);
  EjeX->cargar(archivo);
  for (int i = 0; i < ElGrafico->Count(); ++i) {
    const int indice = archivo.Entero();
    if (indice < 0 || indice >= EjesY->Count()) throw ErrorDeIndice(indice);
    // The series moves to its axis as it was saved; the ranges just read stay.
    TSerie* serie = ElGrafico->getSerie(i);
    if (serie->FEjeY) {
      auto& anteriores = serie->FEjeY->FSubscriptores;
      anteriores.erase(std::remove_if(anteriores.begin(), anteriores.end(),
                                      [serie](const auto& s) { return s.second == serie; }),
                       anteriores.end());
    }
    TEjeY* eje = EjesY->GetEje(indice);
    serie->SetFEjeY(eje);
    eje->AddSubscripto(serie);
  }
  archivo.cargarPen(Pen);
  FShiftLeft = archivo.Entero();
  FShiftRight = archivo.Entero();
  FShiftTop = archivo.Entero();
  FShiftBottom = archivo.Entero();
  FMargenHorizontal = archivo.Entero();
  FMargenVertical = archivo.Entero();
}

}  // namespace corvana
