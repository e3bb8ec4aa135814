// TComparacionDeDosPoblaciones: the engine of the tests that compare two groups of cases
// formed from the treatments of the classification variables. It keeps the host dialog's
// lists of active and omitted treatments in step with each partition, pairs the active
// treatments (all against all, or the selection against the rest), loads each dependent
// variable's values for the two groups and checks them; each test computes and writes its
// own row.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/numeric/real_vector.h"
#include "stats/inference/t_tails.h"

namespace corvana {

class CajaDeLista;
class TOperGen;

// The pairing, as its radio group numbers it.
enum class TComparaciones { TodosContraTodos = 0, SeleccionVsRestantes = 1 };

// The valid count, mean and sample variance of a group.
struct TResumenDeGrupo {
  double n = 0;
  double media = 0;
  double varianza = 0;
};

// What a comparison gives its host's controls: captions, items, menu items and hints.
struct TRotulosDeComparacion {
  std::string hipotesis;  // the hypothesis group's caption
  std::vector<std::string> hipotesisItems;
  std::string comparaciones;  // the pairing group's caption
  std::vector<std::string> comparacionesItems;
  std::string omitir;     // the active list's pop-up item
  std::string restituir;  // the omitted list's pop-up item
};

// The controls of the host dialog that a comparison takes over. The dialog forwards the
// lists' clicks, double clicks, pop-up items and the pairing's clicks to the comparison
// that exists at the time.
class TControlesDeComparacion {
 public:
  virtual ~TControlesDeComparacion() = default;
  virtual CajaDeLista& ListaGrupos() = 0;
  virtual CajaDeLista& ListaOmitidos() = 0;
  virtual THipotesis Hipotesis() const = 0;
  virtual TComparaciones Comparaciones() const = 0;
  // Sets the pairing without running its click handler.
  virtual void FijarComparaciones(TComparaciones c) = 0;
  virtual void Rotular(const TRotulosDeComparacion& rotulos) = 0;
};

class TComparacionDeDosPoblaciones {
 public:
  // Takes over the controls and fills the lists from the operator's active partition.
  TComparacionDeDosPoblaciones(TControlesDeComparacion& controles, TOperGen& operador);
  virtual ~TComparacionDeDosPoblaciones() = default;
  TComparacionDeDosPoblaciones(const TComparacionDeDosPoblaciones&) = delete;
  TComparacionDeDosPoblaciones& operator=(const TComparacionDeDosPoblaciones&) = delete;

  // Checks the loaded groups; a test calls it first and computes only when it succeeds.
  virtual bool algoritmo();
  // Writes the comparison of dependent variable `variable` (1-based).
  virtual void mostrarresultados(int variable);

  // Every comparison of every dependent variable; nothing when the dialog was cancelled.
  void execute();
  // Loads group 1 and group 2 of dependent variable `variable` (1-based) into x1 and x2.
  void cargardatos(int variable);

  // Of group i (1 or 2); the missing value (0 for the count) for any other i.
  double getmedia(int i) const;
  double getmediana(int i) const;
  double getvarianza(int i) const;
  double getn(int i) const;
  TResumenDeGrupo Resumen(int i) const { return {getn(i), getmedia(i), getvarianza(i)}; }
  // Group i in braces, its names joined by ","; any i other than 2 gives group 1.
  std::string getGrupo(int i) const;
  // "Bilateral", "UnilatDer" or "UnilatIzq".
  std::string gettipodeprueba() const;
  THipotesis Hipotesis() const { return Fcontroles.Hipotesis(); }

  // The list events the host forwards.
  void listagruposOnDblClick();
  void ListaOmitidosOnDblClick();
  void ListaGruposOnClik();
  void ComparacionesOnClick();

  std::string NombreDelaPrueba;
  std::string MensajeDeError;
  double estadistico = 0;
  double p = 0;
  TvectorReal x1, x2;
  std::string NombreVariable;
  std::vector<std::string> grupo1, grupo2;

 protected:
  TOperGen& Metodo() const { return FMetodo; }

 private:
  void SetMetodo();
  const TvectorReal* Grupo(int i) const;
  // One comparison of the groups now in grupo1 and grupo2.
  void Comparar(int variable);
  // The partition's record positions of a group's cases, in record order.
  std::vector<int> CasosDe(const std::vector<std::string>& grupo) const;
  void Llenar(TvectorReal& x, const std::vector<std::string>& grupo) const;
  void Cargar(TvectorReal& x, const std::vector<std::string>& grupo);

  TControlesDeComparacion& Fcontroles;
  TOperGen& FMetodo;
  // The compacted name of every treatment of the partition, and the treatments (indices
  // into the operator's list) that each name stands for.
  std::vector<std::string> nombres_;
  std::unordered_map<std::string, std::vector<int>> tratamientosDe_;
  // The values of dependent variable variableLeida_ for the partition's cases 1..n.
  std::vector<double> valores_;
  int variableLeida_ = 0;
  // The groups of one name met so far for variableLeida_, with their count, mean and
  // variance worked out: all against all meets each of them in several comparisons.
  std::unordered_map<std::string, TvectorReal> cargados_;
};

}  // namespace corvana
