/*
 * Holds the set of checked copy options and answers which set applies to a graph. An installed
 * link has the first word; without one the answer comes from the graph being followed.
 */
#include "charts/format_inheritance_link.h"

#include <algorithm>

#include "charts/graph.h"

namespace corvana {

namespace {

const EnlaceConHerenciaDeFormato* g_herencia = nullptr;

}  // namespace

bool HerenciaDeFormato::Marcada(const std::string& opcion) const {
  return std::find(marcadas.begin(), marcadas.end(), opcion) != marcadas.end();
}

void HerenciaDeFormato::Marcar(const std::string& opcion, bool marcada) {
  // Removing the name first keeps it in the list at most once, however often it is checked.
  std::erase(marcadas, opcion);
  if (marcada) marcadas.push_back(opcion);
}

HerenciaDeFormato HerenciaDeFormato::PorOmision() {
  HerenciaDeFormato h;
  // The axis limits and the texts are left out, and the series choice stays 0, so followers keep
  // their own.
  h.marcadas = {"CbEjeX_Decimales",      "CbEjeX_Ticks",         "CbEjeX_AtribEtiqueta",
                "CbEjeX_AtribEscala",    "CbEjeX_AtribEje",      "CbEjeY_Decimales",
                "CbEjeY_Ticks",          "CbEjeY_AtribEtiqueta", "CbEjeY_AtribEscala",
                "CbEjeY_AtribEje",       "cbLeyendaPosicon",     "CbLeyendaAtribGenerales",
                "CbTituloAtribGenerales"};
  return h;
}

std::optional<HerenciaDeFormato> HerenciaDeFormatoDe(const TGrafico& grafico) {
  // The link's answer is final: when it returns none, the subscription is not consulted.
  if (g_herencia) return g_herencia->HerenciaDe(grafico);
  if (!grafico.FEditorDeFormato) return std::nullopt;
  return grafico.FEditorDeFormato->HerenciadeFormato;
}

void InstalarHerenciaDeFormato(const EnlaceConHerenciaDeFormato* enlace) { g_herencia = enlace; }

}  // namespace corvana
