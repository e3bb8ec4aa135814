#include "core/numeric/matrix.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/numeric/list_index.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

// --- Row view ----------------------------------------------------------------------------------

double TFila::Getvalue(int j) const { return MiMatriz->Getvalue(MiFila, j); }

void TFila::Setvalue(int j, double x) {
  MiMatriz->Setvalue(MiFila, j, x);
  TvectorReal::Setvalue(j, x);
}

// --- Life cycle ----------------------------------------------------------------------------------

Tmatriz::Tmatriz() : FRow(std::make_unique<TFila>(*this)) {}

Tmatriz::Tmatriz(const Tmatriz& otra) : Tmatriz() { *this = otra; }

Tmatriz& Tmatriz::operator=(const Tmatriz& otra) {
  if (&otra == this) return *this;
  columnas_.clear();
  for (const auto& c : otra.columnas_) columnas_.push_back(std::make_unique<TvectorReal>(*c));
  Fsimetrica = otra.Fsimetrica;
  ResetearFlags();
  return *this;
}

Tmatriz::Tmatriz(Tmatriz&& otra) : Tmatriz() { *this = std::move(otra); }

Tmatriz& Tmatriz::operator=(Tmatriz&& otra) {
  if (&otra == this) return *this;
  columnas_ = std::move(otra.columnas_);
  otra.columnas_.clear();
  Fsimetrica = std::exchange(otra.Fsimetrica, false);
  // As a copy: a descendant's own members follow the base, with their caches.
  ResetearFlags();
  return *this;
}

Tmatriz::~Tmatriz() = default;

void Tmatriz::Cambio() {
  Fsimetrica = false;
  ResetearFlags();
}

// --- Access
// ----------------------------------------------------------------------------------------

double Tmatriz::Getvalue(int i, int j) const {
  if (j < 1 || j > GetColumns() || i < 1 || i > GetRows()) return MissingValue;
  return columnas_[static_cast<std::size_t>(j - 1)]->Getvalue(i);
}

void Tmatriz::Setvalue(int i, int j, double x) {
  GetCol(j).Setvalue(i, x);
  Cambio();
}

int Tmatriz::GetRows() const { return columnas_.empty() ? 0 : columnas_.front()->Count(); }

int Tmatriz::GetColumns() const { return static_cast<int>(columnas_.size()); }

TvectorReal& Tmatriz::GetCol(int j) {
  if (j < 1 || j > GetColumns()) throw ErrorDeIndice(j);
  return *columnas_[static_cast<std::size_t>(j - 1)];
}

const TvectorReal& Tmatriz::GetCol(int j) const {
  if (j < 1 || j > GetColumns()) throw ErrorDeIndice(j);
  return *columnas_[static_cast<std::size_t>(j - 1)];
}

void Tmatriz::SetCol(int j, const TvectorReal& v) {
  TvectorReal& c = GetCol(j);
  const int n = std::min(GetRows(), v.Count());
  for (int i = 1; i <= n; ++i) c.Setvalue(i, v.Getvalue(i));
  Cambio();
}

TFila& Tmatriz::GetRow(int i) {
  FRow->dim(GetColumns());
  FRow->MiFila = i;
  return *FRow;
}

std::span<const double> Tmatriz::Valores(int j) const { return GetCol(j).valores_; }

std::span<double> Tmatriz::Valores(int j) {
  TvectorReal& c = GetCol(j);
  c.Inicializar();
  return c.valores_;
}

std::span<const std::int32_t> Tmatriz::Frecuencias(int j) const { return GetCol(j).frecuencias_; }

const double* Tmatriz::Columna(int j, int filas, std::vector<double>& relleno) const {
  assert(static_cast<int>(columnas_.size()) == GetColumns());
  const TvectorReal& c = *columnas_[static_cast<std::size_t>(j - 1)];
  if (c.Count() >= filas) return c.valores_.data();
  relleno.assign(static_cast<std::size_t>(filas), MissingValue);
  std::copy(c.valores_.begin(), c.valores_.end(), relleno.begin());
  return relleno.data();
}

void Tmatriz::Recibir(int filas, int cols, std::vector<double>&& valores) {
  dim(filas, cols);
  const auto n = static_cast<std::size_t>(std::max(filas, 0));
  for (std::size_t j = 0; j < columnas_.size(); ++j) {
    std::copy_n(valores.begin() + static_cast<std::ptrdiff_t>(j * n), n,
                columnas_[j]->valores_.begin());
  }
  ResetearFlags();
}

// --- Shape ---------------------------------------------------------------------------------------

void Tmatriz::dim(int rows, int cols) {
  columnas_.clear();
  for (int j = 0; j < cols; ++j) {
    columnas_.push_back(std::make_unique<TvectorReal>());
    columnas_.back()->dim(rows);
  }
  FRow->dim(cols);
  Cambio();
}

void Tmatriz::colapsar() {
  while (!columnas_.empty()) columnas_.pop_back();
  Cambio();
}

void Tmatriz::SetToZero() {
  const auto filas = static_cast<std::size_t>(GetRows());
  for (auto& c : columnas_) {
    c->valores_.resize(std::max(filas, c->valores_.size()), 0.0);
    c->AjustarOpcionales();
    std::fill_n(c->valores_.begin(), filas, 0.0);
    c->Inicializar();
  }
  ResetearFlags();
}

void Tmatriz::SetToIdentity(int n) {
  dim(n, n);
  SetToZero();
  for (int i = 1; i <= n; ++i) columnas_[static_cast<std::size_t>(i - 1)]->Setvalue(i, 1);
  ResetearFlags();
}

void Tmatriz::AddRow() {
  for (auto& c : columnas_) c->Setvalue(c->Count() + 1, MissingValue);
  Cambio();
}

void Tmatriz::AddColumn() {
  const int filas = GetRows();
  columnas_.push_back(std::make_unique<TvectorReal>());
  columnas_.back()->dim(filas);
  Cambio();
}

void Tmatriz::DeleteRow(int i) {
  for (auto& c : columnas_) {
    if (i < 1 || i > c->Count()) throw ErrorDeIndice(i);
  }
  for (auto& c : columnas_) c->deleteitem(i);
  Cambio();
}

void Tmatriz::DeleteColumn(int j) {
  GetCol(j);
  columnas_.erase(columnas_.begin() + (j - 1));
  Cambio();
}

void Tmatriz::InserColumn(int) {}
void Tmatriz::Append(const Tmatriz&) {}
void Tmatriz::Merge(const Tmatriz&) {}

void Tmatriz::ExchangeRows(int i, int j) {
  for (auto& c : columnas_) c->Exchange(i, j);
  Cambio();
}

void Tmatriz::ExchangeColumns(int i, int j) {
  GetCol(i);
  GetCol(j);
  std::swap(columnas_[static_cast<std::size_t>(i - 1)], columnas_[static_cast<std::size_t>(j - 1)]);
  // The caches of a descendant stay: an exchange of columns is how a sort reorders them.
  Fsimetrica = false;
}

std::vector<bool> Tmatriz::FilasCompletas() const {
  std::vector<bool> completa(static_cast<std::size_t>(GetRows()), true);
  for (const auto& c : columnas_) {
    const std::size_t n = std::min(completa.size(), c->valores_.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (c->valores_[i] == MissingValue) completa[i] = false;
    }
  }
  return completa;
}

void Tmatriz::ConservarFilas(const std::vector<bool>& conservar) {
  for (auto& c : columnas_) {
    std::size_t destino = 0;
    for (std::size_t i = 0; i < c->valores_.size(); ++i) {
      if (i < conservar.size() && !conservar[i]) continue;
      c->valores_[destino] = c->valores_[i];
      if (!c->frecuencias_.empty()) c->frecuencias_[destino] = c->frecuencias_[i];
      if (!c->casos_.empty()) c->casos_[destino] = c->casos_[i];
      ++destino;
    }
    c->valores_.resize(destino);
    c->AjustarOpcionales();
    c->Inicializar();
  }
  Cambio();
}

void Tmatriz::DropMissing() { ConservarFilas(FilasCompletas()); }

void Tmatriz::DropMissing(std::vector<std::string>& lista) {
  const std::vector<bool> conservar = FilasCompletas();
  for (std::size_t i = conservar.size(); i > 0; --i) {
    if (!conservar[i - 1] && i - 1 >= lista.size()) throw ErrorDeIndice(static_cast<int>(i - 1));
  }
  for (std::size_t i = conservar.size(); i > 0; --i) {
    if (!conservar[i - 1]) lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
  ConservarFilas(conservar);
}

void Tmatriz::DropMissingSimultaneo(Tmatriz& b) {
  if (b.GetRows() != GetRows()) {
    Ui().Informacion(std::string(TextoDe(Texto::MatricesConFilasDiferentes)));
    return;
  }
  std::vector<bool> conservar = FilasCompletas();
  const std::vector<bool> enB = b.FilasCompletas();
  for (std::size_t i = 0; i < conservar.size(); ++i) conservar[i] = conservar[i] && enB[i];
  ConservarFilas(conservar);
  b.ConservarFilas(conservar);
}

bool EsIdentidad(const Tmatriz& m) {
  const int n = m.GetRows();
  if (n < 1 || m.GetColumns() != n) return false;
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) {
      if (m.Getvalue(i, j) != (i == j ? 1.0 : 0.0)) return false;
    }
  }
  return true;
}

}  // namespace corvana
