// The operator's side of partitions: the key of a record, the records of the active
// partition, and the key services that algorithms use for headings.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/partition_key.h"
#include "data/table/grilla.h"

namespace corvana {

std::string TOperGen::ClaveDe(int r) const {
  std::string clave;
  if (!FDatos) return clave;
  for (int b = 0; b < ListaB.Count(); ++b) {
    const TIndiceColumna* indice = ListaB.Objeto(b);
    const int j = indice ? indice->Getvalue() : -1;
    std::size_t ancho = 0;
    if (b < static_cast<int>(LongitudClaves.size()))
      ancho = static_cast<std::size_t>(std::max(0, std::atoi(LongitudClaves[b].c_str())));
    if (b > 0) clave += ':';
    clave += ParteDeClave(*FDatos, j, ValorDeClave(*FDatos, j, r), ancho);
  }
  return clave;
}

void TOperGen::SeleccionarRegistros() {
  ErrorMessage.clear();
  for (int i = 0; i < ListaX.Count(); ++i)
    if (FDatos && FDatos->IndiceDe(ListaX.Strings(i), 1) > 0)
      if (TIndiceColumna* indice = ListaX.Objeto(i))
        if (auto* categorias = indice->GetMyStringList()) categorias->clear();
  ListaZVecorMedias.dim(0);
  std::vector<std::int32_t> registros;
  if (FDatos) {
    if (FParticionesIndexadas && !Claves.empty()) {
      const auto deLaClave = FRegistrosPorClave.find(FClaveActiva);
      if (deLaClave != FRegistrosPorClave.end())
        registros.assign(deLaClave->second.begin(), deLaClave->second.end());
    } else {
      const int n = FDatos->LeerNroRegistros();
      registros.resize(static_cast<std::size_t>(std::max(n, 0)));
      std::size_t k = 0;
      for (int r = 1; r <= n; ++r) {
        if (!FDatos->GetFilaSeleccionada(r)) continue;
        if (!Claves.empty() && ClaveDe(r) != FClaveActiva) continue;
        registros[k++] = r;
      }
      registros.resize(k);
      // A small partition of a large table keeps no room for every row.
      if (registros.capacity() > 2 * k) registros.shrink_to_fit();
    }
  }
  RegistrosDe.Asignar(std::move(registros));
  RegistrosDe.CopiarEn(IndiceCaso);
}

void TOperGen::IndexarParticiones() {
  OlvidarParticiones();
  if (!FDatos) return;
  const int n = FDatos->LeerNroRegistros();
  for (int r = 1; r <= n; ++r)
    if (FDatos->GetFilaSeleccionada(r)) FRegistrosPorClave[ClaveDe(r)].push_back(r);
  FParticionesIndexadas = true;
}

void TOperGen::OlvidarParticiones() {
  FRegistrosPorClave.clear();
  FParticionesIndexadas = false;
}

bool TOperGen::SiguenParticionesConRegistros(const std::string& clave) const {
  const auto activa = std::find(Claves.begin(), Claves.end(), clave);
  if (activa == Claves.end() || !FDatos) return false;
  const std::unordered_set<std::string> siguientes(std::next(activa), Claves.end());
  if (siguientes.empty()) return false;
  if (FParticionesIndexadas)
    return std::any_of(siguientes.begin(), siguientes.end(),
                       [this](const std::string& k) { return FRegistrosPorClave.contains(k); });
  for (int r = 1; r <= FDatos->LeerNroRegistros(); ++r)
    if (FDatos->GetFilaSeleccionada(r) && siguientes.contains(ClaveDe(r))) return true;
  return false;
}

void TOperGen::GrabarClaveActiva(const std::string& clave) {
  if (clave != FClaveActiva) FClaveActiva = clave;
}

bool TOperGen::PrimeraClave(const std::string& clave) const {
  return !Claves.empty() && Claves.front() == clave;
}

bool TOperGen::UltimaClave(const std::string& clave) const {
  return !Claves.empty() && Claves.back() == clave;
}

std::string TOperGen::GetEncabezamientoClaveActiva() const {
  if (ListaB.Count() == 0) return {};
  std::string encabezamiento;
  for (int b = 0; b < ListaB.Count(); ++b) {
    const TIndiceColumna* indice = ListaB.Objeto(b);
    int j = indice ? indice->Getvalue() : -1;
    if (j < 0 && FDatos) j = FDatos->IndiceDe(ListaB.Strings(b), 1);
    if (b > 0) encabezamiento += '*';
    if (FDatos && j >= 0 && j <= FDatos->LeerNroCampos()) encabezamiento += FDatos->LeerEtiqueta(j);
  }
  return encabezamiento + " = ";
}

}  // namespace corvana
