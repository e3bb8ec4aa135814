// TVectordeParametros: the named parameters of a nonlinear model, with their values and
// bounds, and the two on-screen lists (names, values) that the nonlinear regression dialog
// shows. Parameters are addressed 1..p here (0..p-1 in the base list).
#pragma once

#include <string>
#include <vector>

#include "charts/density_parameters.h"

namespace corvana {

// A list of texts on screen (the dialog implements it with its list boxes).
class TListaDeTextos {
 public:
  virtual ~TListaDeTextos() = default;
  virtual void Clear() = 0;
  virtual void Add(const std::string& texto) = 0;
  // Item i, 0-based.
  virtual void SetItem(int i, const std::string& texto) = 0;
  // 0: the list follows every new value; 1: it keeps the values it shows.
  virtual int Tag() const = 0;
};

class TVectordeParametros : public TListaParametros {
 public:
  // A parameter as the model discovers it: real, 6 decimals, bounds +-1e30 inclusive,
  // starting at 0.001.
  static constexpr double ValorInicial = 0.001;
  static constexpr double Limite = 1e30;

  TVectordeParametros() : TListaParametros(nullptr) {}

  // The base's operation, then the name joins listaDeNombres, the parameter gets 6 decimals
  // and both bound lists show it.
  void agregarparametro(const std::string& nombre, TparametroTipo tipo, double valor, double li,
                        bool liInclusive, double ls, bool lsInclusive,
                        TControlDeEdicion* edit = nullptr,
                        TControlDeEtiqueta* etiqueta = nullptr) override;
  // A new parameter with the defaults above.
  void agregar(const std::string& nombre);

  double getvalue(int i) const { return getvalor(i - 1); }
  // Kept inside the bounds; the value list shows it while its Tag is 0.
  void Setvalue(int i, double x);
  // Empties the names, the parameters and both lists.
  void clear();
  // The 1-based position of a name, letter case aside; 0 when absent.
  int Posicion(const std::string& nombre) const;

  std::vector<std::string> listaDeNombres;
  TListaDeTextos* ListBoxName = nullptr;
  TListaDeTextos* ListBoxValue = nullptr;
};

// The text of a value as the lists show it (6 decimals).
std::string TextoDeParametro(double x);

}  // namespace corvana
