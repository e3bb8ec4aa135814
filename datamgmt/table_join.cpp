#include "datamgmt/table_join.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "datamgmt/key_matching.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The active rows of a table, in row order.
std::vector<int> FilasActivasDeUnion(const TGrilla& tabla) {
  std::vector<int> filas;
  const int n = tabla.LeerNroRegistros();
  filas.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    if (tabla.GetFilaSeleccionada(i)) filas.push_back(i);
  return filas;
}

// The earliest active source row of each key: one open-addressing table of the keys' hashes
// over one buffer of their texts, filled in row order so that the first row of a key keeps
// its place. A million keys cost two arrays, not a million nodes.
class IndiceDeClavesDeUnion {
 public:
  explicit IndiceDeClavesDeUnion(std::size_t claves) {
    std::size_t n = 16;
    while (n < 2 * claves) n *= 2;
    casillas_.resize(n);
    mascara_ = n - 1;
  }
  void Agregar(std::string_view clave, int fila) {
    const std::uint64_t h = Hash(clave);
    std::size_t k = h & mascara_;
    for (; casillas_[k].fila != 0; k = (k + 1) & mascara_)
      if (casillas_[k].hash == h && Texto(casillas_[k]) == clave) return;
    casillas_[k] = {h, static_cast<std::uint32_t>(textos_.size()),
                    static_cast<std::uint32_t>(clave.size()), fila};
    textos_.append(clave);
  }
  // The row of the key; 0 when none has it.
  int Buscar(std::string_view clave) const {
    const std::uint64_t h = Hash(clave);
    for (std::size_t k = h & mascara_; casillas_[k].fila != 0; k = (k + 1) & mascara_)
      if (casillas_[k].hash == h && Texto(casillas_[k]) == clave) return casillas_[k].fila;
    return 0;
  }

 private:
  struct Casilla {
    std::uint64_t hash = 0;
    std::uint32_t inicio = 0;
    std::uint32_t largo = 0;
    int fila = 0;  // 0 marks an empty place
  };
  static std::uint64_t Hash(std::string_view clave) {
    // The bits of the string hash spread over the low ones the table uses.
    return static_cast<std::uint64_t>(std::hash<std::string_view>{}(clave)) *
               0x9E3779B97F4A7C15ull >>
           17;
  }
  std::string_view Texto(const Casilla& c) const {
    return std::string_view(textos_).substr(c.inicio, c.largo);
  }
  std::vector<Casilla> casillas_;
  std::string textos_;
  std::size_t mascara_ = 0;
};

IndiceDeClavesDeUnion IndiceDeFuente(const TGrilla& fuente, const std::vector<int>& claves,
                                     bool distinguir) {
  const ClavesDeFilas lector(fuente, claves, distinguir);
  const std::vector<int> filas = FilasActivasDeUnion(fuente);
  IndiceDeClavesDeUnion indice(filas.size());
  std::string clave;
  for (const int r : filas)
    if (lector.Clave(r, clave)) indice.Agregar(clave, r);
  return indice;
}

// Puts the matching back however the join ends.
struct DeshacerAlSalir {
  EmparejamientoDeClaves& e;
  ~DeshacerAlSalir() { e.Deshacer(); }
};

}  // namespace

std::vector<ParDeColumnas> ColumnasAUnir(TGrilla& destino, const TGrilla& fuente,
                                         const std::vector<int>& clavesFuente,
                                         const TOpcionesUnion& opciones) {
  std::vector<ParDeColumnas> pares;
  for (int l = 1; l <= fuente.LeerNroCampos(); ++l) {
    if (std::find(clavesFuente.begin(), clavesFuente.end(), l) != clavesFuente.end()) continue;
    const std::string etiqueta = fuente.LeerEtiqueta(l);
    if (!opciones.marcadas.contains(etiqueta)) continue;
    int j = opciones.cbsobreescribir ? destino.IndiceDe(etiqueta, 2) : -1;
    if (j < 1) {
      destino.AgregarColumna(tdIndefinido);
      j = destino.LeerNroCampos();
      destino.LeerColumnas(j)->Atributos->assign(*fuente.LeerColumnas(l)->Atributos);
      destino.GrabarEtiqueta(j, etiqueta + opciones.lbID);
      destino.SetVisible(j, true);
    }
    pares.push_back({j, l});
  }
  return pares;
}

int UnirTablas(EmparejamientoDeClaves& emparejamiento, const TOpcionesUnion& opciones) {
  DeshacerAlSalir alSalir{emparejamiento};
  TGrilla* destino = emparejamiento.Destino();
  TGrilla* fuente = emparejamiento.Fuente();
  if (!destino || !fuente || !emparejamiento.Completo()) return 0;

  const std::vector<ParDeColumnas> pares =
      ColumnasAUnir(*destino, *fuente, emparejamiento.ClavesFuente(), opciones);
  const IndiceDeClavesDeUnion indice =
      IndiceDeFuente(*fuente, emparejamiento.ClavesFuente(), opciones.cbCaseSensitive);

  const std::vector<int> activas = FilasActivasDeUnion(*destino);
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(activas.size()));
  progreso.setCaption(std::string(TextoDe(Texto::UnirUniendoTablas)));
  progreso.Show();
  // The target row of each hit with the source row that supplies it.
  std::vector<int> filasDestino, filasFuente;
  {
    const ClavesDeFilas lector(*destino, emparejamiento.ClavesDestino(), opciones.cbCaseSensitive);
    std::string clave;
    for (const int r : activas) {
      progreso.next();
      if (!lector.Clave(r, clave)) continue;
      const int hallada = indice.Buscar(clave);
      if (hallada == 0) continue;
      filasDestino.push_back(r);
      filasFuente.push_back(hallada);
    }
  }
  // Each target column is written in one pass, with the texts the source shows. The cell
  // write gives a real column 2 decimals whenever a number carries a separator; the column
  // keeps the decimals it took (the source's, or its own when overwritten) unless a text
  // changed its type.
  std::vector<std::string> textos(filasFuente.size());
  std::vector<std::string_view> vistas(filasFuente.size());
  for (const ParDeColumnas& p : pares) {
    for (std::size_t k = 0; k < filasFuente.size(); ++k) {
      textos[k] = fuente->LeerCelda(Row{filasFuente[k]}, Col{p.fuente});
      vistas[k] = textos[k];
    }
    TColumnaGrilla& columna = *destino->LeerColumnas(p.destino);
    const TTipoDato tipo = columna.getTipoDato();
    const int decimales = columna.getDecimales();
    destino->GrabarCeldas(Col{p.destino}, filasDestino, vistas);
    if (columna.getTipoDato() == tipo) columna.setDecimales(decimales);
  }
  progreso.Hide();

  emparejamiento.Deshacer();
  if (!pares.empty()) destino->SetEditada(true);
  return pares.empty() ? 0 : static_cast<int>(filasDestino.size());
}

}  // namespace corvana
