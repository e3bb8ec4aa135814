#include "charts/format_inheritance_link.h"

#include <algorithm>

namespace corvana {

namespace {

const EnlaceConHerenciaDeFormato* g_herencia = nullptr;

}  // namespace

bool HerenciaDeFormato::Marcada(const std::string& opcion) const {
  return std::find(marcadas.begin(), marcadas.end(), opcion) != marcadas.end();
}

std::optional<HerenciaDeFormato> HerenciaDeFormatoDe(const TGrafico& grafico) {
  if (!g_herencia) return std::nullopt;
  return g_herencia->HerenciaDe(grafico);
}

void InstalarHerenciaDeFormato(const EnlaceConHerenciaDeFormato* enlace) { g_herencia = enlace; }

}  // namespace corvana
