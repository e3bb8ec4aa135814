// Treatments: the cases of the active partition grouped by the combination of their
// classification values, the per-case treatment and record indices, and the names and
// heading of treatments.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/partition_key.h"
#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Partitions up to this size are grouped too quickly to be worth a progress window.
constexpr int CasosSinProgreso = 10000;

// Hides and releases the operator's progress window however the loop ends.
struct BarraEnUso {
  explicit BarraEnUso(std::unique_ptr<TBarradeProgreso>& barra) : pb(barra) {
    pb = std::make_unique<TBarradeProgreso>();
  }
  ~BarraEnUso() {
    if (pb) pb->Hide();
    pb.reset();
  }
  BarraEnUso(const BarraEnUso&) = delete;
  BarraEnUso& operator=(const BarraEnUso&) = delete;
  std::unique_ptr<TBarradeProgreso>& pb;
};

// The codes 0, 1, 2... of 64-bit keys, in the order they are first met: an open table of a
// power-of-two size probed linearly, so that the few keys of a classification column are
// answered in a multiplication and a compare or two, without a node-based map's division and
// pointer chase on every case.
class CodigosDeClaves {
 public:
  // The code of the key; a key met for the first time gets `nuevo`.
  std::size_t Codigo(std::uint64_t clave, std::size_t nuevo) {
    if (2 * (usadas_ + 1) > casillas_.size()) Agrandar();
    std::size_t k = Lugar(clave);
    while (casillas_[k].codigoMasUno != 0) {
      if (casillas_[k].clave == clave) return casillas_[k].codigoMasUno - 1;
      k = (k + 1) & (casillas_.size() - 1);
    }
    casillas_[k] = {clave, nuevo + 1};
    ++usadas_;
    return nuevo;
  }
  std::size_t Count() const { return usadas_; }

 private:
  // codigoMasUno 0 marks an empty place.
  struct Casilla {
    std::uint64_t clave = 0;
    std::size_t codigoMasUno = 0;
  };
  std::size_t Lugar(std::uint64_t clave) const {
    return static_cast<std::size_t>((clave * 0x9E3779B97F4A7C15ull) >> desplazamiento_);
  }
  void Agrandar() {
    std::vector<Casilla> viejas(std::max<std::size_t>(16, 2 * casillas_.size()));
    viejas.swap(casillas_);
    desplazamiento_ = 64 - std::countr_zero(casillas_.size());
    for (const Casilla& c : viejas) {
      if (c.codigoMasUno == 0) continue;
      std::size_t k = Lugar(c.clave);
      while (casillas_[k].codigoMasUno != 0) k = (k + 1) & (casillas_.size() - 1);
      casillas_[k] = c;
    }
  }
  std::vector<Casilla> casillas_;
  std::size_t usadas_ = 0;
  int desplazamiento_ = 64;
};

// The codes 0, 1, 2... of the distinct texts of a classification column, in the order they
// are met. A text of up to 7 bytes (what such a column mostly holds) is its own 64-bit key,
// its bytes with its length; a longer one is looked up by its text. Records of one treatment
// often come in runs, so a text equal to the last one asked for is answered without a look-up.
class CodigosDeTextos {
 public:
  std::size_t Codigo(std::string_view texto) {
    if (texto.size() < 8) {
      std::uint64_t clave = texto.size();
      for (std::size_t i = 0; i < texto.size(); ++i)
        clave |= std::uint64_t{static_cast<unsigned char>(texto[i])} << (8 * (i + 1));
      if (clave == claveUltima_) return codigoUltimo_;
      claveUltima_ = clave;
      ultimo_ = nullptr;
      return codigoUltimo_ = Nuevo(cortos_.Codigo(clave, codigos_));
    }
    if (ultimo_ && *ultimo_ == texto) return codigoUltimo_;
    auto lugar = largos_.find(texto);
    if (lugar == largos_.end()) lugar = largos_.emplace(texto, codigos_).first;
    ultimo_ = &lugar->first;
    claveUltima_ = kNingunaClave;
    return codigoUltimo_ = Nuevo(lugar->second);
  }

 private:
  // No short text's key: its length byte would be 255.
  static constexpr std::uint64_t kNingunaClave = ~std::uint64_t{0};
  // The code, counting it when it is the next one.
  std::size_t Nuevo(std::size_t codigo) {
    if (codigo == codigos_) ++codigos_;
    return codigo;
  }
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view texto) const {
      return std::hash<std::string_view>{}(texto);
    }
  };
  CodigosDeClaves cortos_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> largos_;
  std::size_t codigos_ = 0;
  std::uint64_t claveUltima_ = kNingunaClave;
  const std::string* ultimo_ = nullptr;
  std::size_t codigoUltimo_ = 0;
};

// The codes 0, 1, 2... of the distinct pairs of a combination's code and the code of one
// more column's text, in the order they are met, the last pair answered without a look-up.
class CodigosDeCombinaciones {
 public:
  std::size_t Codigo(std::size_t combinacion, std::size_t texto) {
    const std::uint64_t par = static_cast<std::uint64_t>(combinacion) << 32 | texto;
    if (hayUltimo_ && par == parUltimo_) return codigoUltimo_;
    hayUltimo_ = true;
    parUltimo_ = par;
    codigoUltimo_ = codigos_.Codigo(par, codigos_.Count());
    return codigoUltimo_;
  }

 private:
  CodigosDeClaves codigos_;
  bool hayUltimo_ = false;
  std::uint64_t parUltimo_ = 0;
  std::size_t codigoUltimo_ = 0;
};

std::string FijoDeTratamiento(double x, int decimales) {
  return RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator);
}

}  // namespace

std::string TOperGen::NombreDeTratamiento(int p, const std::vector<int>& columnas,
                                          bool& omitido) const {
  omitido = false;
  std::string nombre;
  const int r = Registro(p);
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    const int columna = columnas[k];
    std::string parte;
    switch (TipoDeClave(*FDatos, columna)) {
      case tdEntero:
      case tdReal: {
        const double v = Valor(p, columna);
        if (!EsValido(v)) {
          omitido = true;
          return {};
        }
        parte = TipoDeClave(*FDatos, columna) == tdEntero
                    ? RellenarIzquierda(FijoDeTratamiento(v, 0), 10, ' ')
                    : RellenarIzquierda(FijoDeTratamiento(v, FDatos->LeerDecimales(columna)), 20, ' ');
        break;
      }
      case tdCategoria:
        parte = FDatos->LeerCelda(Row(r), Col(columna));
        if (parte.empty()) {
          omitido = true;
          return {};
        }
        break;
      case tdfecha: {
        std::string texto = FDatos->LeerCelda(Row(r), Col(columna));
        if (!EsUnaFecha(texto)) {
          omitido = true;
          return {};
        }
        parte = MarcaDeFechaEmpaquetada;
        parte += FijoDeTratamiento(Valor(p, columna), 0);
        parte += MarcaDeFechaEmpaquetada;
        parte = RellenarIzquierda(std::move(parte), 8, ' ');
        break;
      }
      case tdIndefinido:
        break;  // a column of no type adds an empty part and keeps the case
    }
    if (k > 0) nombre += ':';
    nombre += parte;
  }
  return nombre;
}

void TOperGen::IdentificarTratamientos(const std::string& titulo) {
  const int n = RegistrosDe.Count();
  BarraEnUso barra(pb);
  pb->setmin(0);
  pb->setmax(n);
  pb->setposicion(0);
  pb->setCaption(titulo);
  if (n > CasosSinProgreso) pb->Show();
  ListaTratamientos.clear();
  if (ListaX.Count() == 0) {
    auto todos = std::make_unique<TVectorEntero>();
    todos->dim(n);
    todos->llenarconsecuencia(1);
    ListaTratamientos.Add(" ", std::move(todos));
    return;
  }
  if (!FDatos) return;
  std::vector<int> columnas;
  columnas.reserve(static_cast<std::size_t>(ListaX.Count()));
  for (int k = 0; k < ListaX.Count(); ++k)
    columnas.push_back(indice_en_fuente_datos_del_elemento_lista(ListaX, k));
  ListaTratamientos.SetCaseSensitive(true);
  // The case number alone names every case apart: each case is a treatment of its own, so no
  // name is looked up among those seen before (the analyses without classification variables
  // of a large table). Its names are the ascending record numbers padded to one width.
  if (columnas.size() == 1 && columnas[0] == 0) {
    std::vector<std::string> nombres;
    std::vector<std::unique_ptr<TVectorEntero>> casos;
    nombres.reserve(static_cast<std::size_t>(n));
    casos.reserve(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) {
      pb->next();
      bool omitido = false;
      std::string nombre = NombreDeTratamiento(p, columnas, omitido);
      if (omitido) continue;
      auto caso = std::make_unique<TVectorEntero>();
      caso->dim(1);
      caso->Setvalue(1, p);
      nombres.push_back(std::move(nombre));
      casos.push_back(std::move(caso));
    }
    ListaTratamientos.Reemplazar(std::move(nombres), std::move(casos));
    return;
  }
  // Gathered first and ordered once: a partition may hold as many treatments as cases.
  std::unordered_map<std::string, std::size_t> posicion;
  std::vector<std::string> nombres;
  std::vector<std::unique_ptr<TVectorEntero>> casos;
  constexpr std::size_t Omitido = static_cast<std::size_t>(-1);
  const auto tratamientoDe = [&](int p) {
    bool omitido = false;
    std::string nombre = NombreDeTratamiento(p, columnas, omitido);
    if (omitido) return Omitido;
    auto [lugar, nuevo] = posicion.try_emplace(nombre, nombres.size());
    if (nuevo) {
      nombres.push_back(std::move(nombre));
      casos.push_back(std::make_unique<TVectorEntero>());
    }
    return lugar->second;
  };
  // A case's name follows from the texts of its classification cells alone, and those
  // repeat from case to case: each distinct combination of texts is named once. (Column 0,
  // the case number, names every case apart.)
  std::vector<const TColumnaGrilla*> columnasDeTextos;
  for (int j : columnas) columnasDeTextos.push_back(j >= 1 ? FDatos->LeerColumnas(j) : nullptr);
  const bool porTextos =
      std::ranges::all_of(columnasDeTextos, [](auto* c) { return c != nullptr; });
  // Each text gets its column's code and each combination of the first k texts the code of
  // its pair (combination of the first k - 1, code of the k-th), so that no key is built.
  std::vector<CodigosDeTextos> codigos(porTextos ? columnas.size() : 0);
  std::vector<CodigosDeCombinaciones> combinaciones(codigos.size());
  // The treatment of each combination of every text, by its code (Omitido for none).
  std::vector<std::size_t> tratamientoDeCombinacion;
  // Each case's treatment, so that the treatments' vectors are filled once their sizes are
  // known instead of growing case by case.
  std::vector<std::size_t> tratamientoDeCaso(static_cast<std::size_t>(n), Omitido);
  for (int p = 1; p <= n; ++p) {
    pb->next();
    std::size_t t = Omitido;
    if (porTextos) {
      const int r = Registro(p);
      std::size_t combinacion = 0;
      for (std::size_t k = 0; k < columnas.size(); ++k) {
        const TColumnaGrilla& c = *columnasDeTextos[k];
        const std::string_view texto =
            r >= 1 && r < c.Count() ? std::string_view(c.Strings(r)) : std::string_view();
        const std::size_t codigo = codigos[k].Codigo(texto);
        combinacion = k == 0 ? codigo : combinaciones[k].Codigo(combinacion, codigo);
      }
      if (combinacion == tratamientoDeCombinacion.size())
        tratamientoDeCombinacion.push_back(tratamientoDe(p));
      t = tratamientoDeCombinacion[combinacion];
    } else {
      t = tratamientoDe(p);
    }
    tratamientoDeCaso[static_cast<std::size_t>(p - 1)] = t;
  }
  std::vector<int> llenos(casos.size());
  for (const std::size_t t : tratamientoDeCaso)
    if (t != Omitido) ++llenos[t];
  for (std::size_t t = 0; t < casos.size(); ++t) casos[t]->dim(std::exchange(llenos[t], 0));
  for (int p = 1; p <= n; ++p)
    if (const std::size_t t = tratamientoDeCaso[static_cast<std::size_t>(p - 1)]; t != Omitido)
      casos[t]->Setvalue(++llenos[t], p);
  ListaTratamientos.Reemplazar(std::move(nombres), std::move(casos));
}

void TOperGen::IdentificarTratamientos() {
  IdentificarTratamientos(std::string(TextoDe(Texto::IdentificandoGrupos)));
}

void TOperGen::GenerarIndicesDeTratamientosyCasos(const std::string& /*titulo*/) {
  CursorOcupadoGuard ocupado;
  const int n = RegistrosDe.Count();
  IndiceTrat.dim(n);
  IndiceTrat.SetTo(-1);
  IndiceCaso.dim(n);
  for (int t = 0; t < ListaTratamientos.Count(); ++t) {
    const TVectorEntero* v = ListaTratamientos.Objects(t);
    if (!v) continue;
    for (int k = 1; k <= v->Count(); ++k) {
      const int p = v->Getvalue(k);
      IndiceTrat.Setvalue(p, t);
      IndiceCaso.Setvalue(p, RegistrosDe.Getvalue(p));
    }
  }
}

void TOperGen::GenerarIndicesDeTratamientosyCasos() {
  GenerarIndicesDeTratamientosyCasos(std::string(TextoDe(Texto::GenerandoIndices)));
}

void TOperGen::IdentificarTratamientosyGenerarIndices(const std::string& tituloTratamientos,
                                                      const std::string& tituloIndices) {
  IdentificarTratamientos(tituloTratamientos);
  GenerarIndicesDeTratamientosyCasos(tituloIndices);
}

void TOperGen::IdentificarTratamientosyGenerarIndices() {
  IdentificarTratamientos();
  GenerarIndicesDeTratamientosyCasos();
}

std::string TOperGen::Tratamiento(int i) const {
  std::string nombre;
  for (int j = 1; j <= ListaX.Count(); ++j) {
    if (j > 1) nombre += ':';
    nombre += LeerDatosXclave(i, j);
  }
  return nombre;
}

std::string TOperGen::GedEncabezamientoTratamiento() const {
  std::string encabezamiento;
  for (int k = 0; k < ListaX.Count(); ++k) {
    if (k > 0) encabezamiento += '*';
    encabezamiento += LeerListaXEtiqueta(k);
  }
  return encabezamiento + "= ";
}

}  // namespace corvana
