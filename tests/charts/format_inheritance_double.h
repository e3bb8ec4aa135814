// The inheritance options of one follower, installed while the double lives: the graph
// `seguidor` inherits by `herencia`, every other graph has no options of its own.
#pragma once

#include <optional>

#include "charts/format_inheritance_link.h"

namespace corvana::prueba {

class HerenciaDePrueba final : public EnlaceConHerenciaDeFormato {
 public:
  HerenciaDePrueba() { InstalarHerenciaDeFormato(this); }
  ~HerenciaDePrueba() override { InstalarHerenciaDeFormato(nullptr); }
  HerenciaDePrueba(const HerenciaDePrueba&) = delete;
  HerenciaDePrueba& operator=(const HerenciaDePrueba&) = delete;
  std::optional<HerenciaDeFormato> HerenciaDe(const TGrafico& g) const override {
    if (&g != seguidor) return std::nullopt;
    return herencia;
  }
  const TGrafico* seguidor = nullptr;
  HerenciaDeFormato herencia;
};

}  // namespace corvana::prueba
