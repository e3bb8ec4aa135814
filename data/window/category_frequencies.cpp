#include "data/window/category_frequencies.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "core/ui_services.h"
#include "data/table/category_list.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

namespace {

// A text as it lies in the column, with how often it occurs and one row that holds it; the
// row gives the text as the cell shows it, which is what is counted.
struct TextoContado {
  int fila = 0;
  int cuenta = 0;
};

std::uint64_t Leer8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
std::uint64_t Leer4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The cells' texts of 1 to 15 bytes, nearly all a categorical column holds, counted in an
// open-addressing table whose key is two words read from the text: with the length, the
// bytes that the (overlapping) loads cover name the text exactly, so no text is copied and
// no string is compared.
class CuentaDeTextosCortos {
 public:
  CuentaDeTextosCortos() : entradas_(std::size_t{1} << bits_) {}

  void Contar(std::string_view t, int fila) {
    const std::size_t n = t.size();
    const char* p = t.data();
    std::uint64_t a, b = 0;
    if (n >= 8) {
      a = Leer8(p);
      b = Leer8(p + n - 8);
    } else if (n >= 4) {
      a = Leer4(p) | Leer4(p + n - 4) << 32;
    } else {
      a = static_cast<unsigned char>(p[0]) | std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
          std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
    }
    const std::uint32_t largo = static_cast<std::uint32_t>(n);
    const std::size_t mascara = entradas_.size() - 1;
    for (std::size_t k = Posicion(a, b, largo);; k = (k + 1) & mascara) {
      Entrada& e = entradas_[k];
      if (e.largo == largo && e.a == a && e.b == b) {
        ++e.cuenta;
        return;
      }
      if (e.largo == 0) {
        e = {a, b, largo, 1, fila};
        if (++usadas_ * 2 > entradas_.size()) Crecer();
        return;
      }
    }
  }

  template <class F>
  void ParaCada(F&& f) const {
    for (const Entrada& e : entradas_)
      if (e.largo) f(TextoContado{e.fila, e.cuenta});
  }

 private:
  struct Entrada {
    std::uint64_t a = 0, b = 0;
    std::uint32_t largo = 0;  // 0: a free slot
    int cuenta = 0;
    int fila = 0;
  };

  std::size_t Posicion(std::uint64_t a, std::uint64_t b, std::uint32_t largo) const {
    const std::uint64_t h = (a ^ std::rotl(b, 29) ^ largo) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> (64 - bits_));
  }
  // Doubles the table when it is half full, so that probes stay short.
  void Crecer() {
    std::vector<Entrada> antes(std::size_t{1} << ++bits_);
    antes.swap(entradas_);
    const std::size_t mascara = entradas_.size() - 1;
    for (const Entrada& e : antes) {
      if (!e.largo) continue;
      std::size_t k = Posicion(e.a, e.b, e.largo);
      while (entradas_[k].largo) k = (k + 1) & mascara;
      entradas_[k] = e;
    }
  }

  int bits_ = 6;
  std::size_t usadas_ = 0;
  std::vector<Entrada> entradas_;
};

// Every distinct text of the column with its count, in no particular order; empty cells are
// skipped. Texts longer than a cell keeps inside itself go to a plain hash map by their view,
// which stays valid while the table is not written.
std::vector<TextoContado> TextosDeLaColumna(const TGrilla& tabla, int j) {
  std::vector<TextoContado> distintos;
  const int filas = tabla.LeerNroRegistros();
  const TColumnaGrilla* c = tabla.LeerColumnas(j);
  if (!c) {
    // The row numbers' column: each row its own text.
    if (j < 1)
      for (int i = 1; i <= filas; ++i) distintos.push_back({i, 1});
    return distintos;
  }
  CuentaDeTextosCortos cortos;
  std::unordered_map<std::string_view, TextoContado> largos;
  const int ultima = std::min(filas, c->Count() - 1);
  for (int i = 1; i <= ultima; ++i) {
    const std::string_view t = c->Strings(i);
    if (t.empty()) continue;
    if (t.size() <= TextoCompacto::MaximoEnLinea) {
      cortos.Contar(t, i);
    } else {
      TextoContado& e = largos.try_emplace(t, TextoContado{i, 0}).first->second;
      ++e.cuenta;
    }
  }
  cortos.ParaCada([&](const TextoContado& e) { distintos.push_back(e); });
  for (const auto& [t, e] : largos) distintos.push_back(e);
  return distintos;
}

}  // namespace

std::optional<std::vector<FrecuenciaDeCategoria>> FrecuenciasDeColumna(const TGrilla& tabla,
                                                                       int j) {
  // One pass over the cells' own texts, then each distinct one as its cell shows it (a
  // numeric column hides a stray text, a date column formats its days), then one sort of
  // the distinct shown texts. The column's own category cache cannot serve: it may fold
  // letter case.
  std::unordered_map<std::string, int> cuentas;
  for (const TextoContado& e : TextosDeLaColumna(tabla, j))
    cuentas[tabla.LeerCelda(Row{e.fila}, Col{j})] += e.cuenta;
  cuentas.erase(std::string());
  std::vector<std::string_view> distintos;
  distintos.reserve(cuentas.size());
  for (const auto& [texto, n] : cuentas) distintos.push_back(texto);
  ListaDeCategorias lista;
  lista.SetCaseSensitive(true);
  lista.Construir(distintos);
  if (lista.Count() >= MaximoDeCategoriasParaContar) return std::nullopt;
  std::vector<FrecuenciaDeCategoria> frecuencias(static_cast<std::size_t>(lista.Count()));
  for (int k = 0; k < lista.Count(); ++k)
    frecuencias[static_cast<std::size_t>(k)].categoria = lista.Strings(k);
  for (const auto& [texto, n] : cuentas)
    frecuencias[static_cast<std::size_t>(lista.IndexOf(texto))].frecuencia += n;
  return frecuencias;
}

void ActionContarFrecuenciasExecute(const TGrilla& tabla) {
  const TGridRect s = tabla.getSelection();
  const int j = std::min(s.Left, s.Right);
  if (j < 1 || j > tabla.LeerNroCampos()) return;
  const auto frecuencias = FrecuenciasDeColumna(tabla, j);
  if (!frecuencias) {
    Ui().Informacion(std::string(TextoDe(Texto::ExcesoDeCategoriasParaContar)));
    return;
  }
  if (frecuencias->empty()) return;
  std::string lineas;
  for (const FrecuenciaDeCategoria& f : *frecuencias) {
    if (!lineas.empty()) lineas += '\n';
    lineas += Formatear(Texto::FrecuenciaDeCategoria, f.categoria, f.frecuencia);
  }
  Ui().Informacion(lineas);
}

}  // namespace corvana
