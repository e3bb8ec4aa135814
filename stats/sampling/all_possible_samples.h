// The samples of a finite population that a teaching tool lists: every sample of a size that
// simple random sampling without replacement can draw (a systematic subset of them when
// there are more than 10000), or every systematic sample, with one result per sample. The
// form keeps one of these while it is open, so the count, the notice and the samples of one
// showing stay together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvana {

// What is recorded of each sample, in the order of the form's choice.
enum class TResultadoDeMuestra {
  Indices,
  Valores,
  Media,
  Total,
  Varianza,
  VarianzaCorregida,
  Proporcion
};

struct TOpcionesMuestrasPosibles {
  int tamanio = 1;  // the spin value k
  bool sistematico = false;
  TResultadoDeMuestra resultado = TResultadoDeMuestra::Media;
  std::string umbral = "0";  // "Proporción de éxitos" counts the values at or above it
};

// Above this many possible samples only a systematic subsample of them is recorded.
inline constexpr std::int64_t MaximoDeMuestrasRegistradas = 10000;

class TEnumeracionDeMuestras {
 public:
  // The population: the valid values in record order.
  void FijarPoblacion(std::vector<double> valores);
  const std::vector<double>& Poblacion() const { return Y; }
  int N() const { return static_cast<int>(Y.size()); }
  double MediaPoblacional() const;
  // Divisor N; missing for an empty population.
  double VarianzaPoblacional() const;

  // The count the form shows: C(N, k) (0 for k > N) or N div k.
  std::string TextoDelConteo(int k, bool sistematico) const;
  // Reads the shown count back as a 32-bit integer (ErrorDeConversion above 2147483647),
  // switches the subsampling and shows its notice once until the count falls to 10000 or
  // below or an enumeration ends.
  void Recontar(const std::string& textoDelConteo);

  // Enumerates and records the samples into E. A threshold that is no number, and a count
  // that did not read back, raise ErrorDeConversion before anything is recorded.
  void ObtenerMuestras(const TOpcionesMuestrasPosibles& o);

  // The results, one row per recorded sample, Columnas() values each.
  const std::vector<double>& Resultados() const { return E; }
  int Columnas() const { return columnas_; }
  int Filas() const { return columnas_ > 0 ? static_cast<int>(E.size()) / columnas_ : 0; }
  // The size actually enumerated: the spin value, at most N - 1.
  int TamanioEnumerado() const { return ke_; }

  std::int64_t MuestrasPosibles = 0;
  bool Muestrear = false;
  std::int64_t tamanosubmuestra = 0;
  std::int64_t Arranque = 0;
  std::int64_t configuraciones = 0;
  // -1 while the notice may be shown, 0 once it was.
  int avisoDeSubmuestreo = -1;

 private:
  void Registrar(const std::vector<int>& indices, const TOpcionesMuestrasPosibles& o,
                 double umbral);
  void EnumerarMAS(const TOpcionesMuestrasPosibles& o, double umbral);
  void EnumerarSistematico(const TOpcionesMuestrasPosibles& o, double umbral);

  // The count last shown, and whether it read back; a count that did not fails again when
  // the samples are asked for, rather than enumerating with an older count.
  std::string textoDelConteo_ = "0";
  bool conteoLeido_ = true;

  std::vector<double> Y;
  std::vector<double> E;
  std::vector<double> v_;  // the values of the sample being recorded
  int columnas_ = 0;
  int ke_ = 0;
};

// The heading of result column j (from 1) for a spin value k: I1.., Y1.., or Media(n=k)...
std::string EncabezadoDeResultado(TResultadoDeMuestra r, int j, int k);
// The form's caption of a result, which also names its table.
std::string NombreDeResultado(TResultadoDeMuestra r);

}  // namespace corvana
