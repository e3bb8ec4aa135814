// The variance functions and the correlation structures of the errors of a mixed model. Each
// object holds one choice of a dialog (covariate, grouping criteria, options), binds itself
// to the dialog's controls while it is the one shown, and writes the R text of its argument
// (weights= or correlation=) for the model writers of both roads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "r/mixed/term_controls.h"

namespace corvana {

// Whether a variable of the analysis is a factor in R.
using OraculoDeFactor = std::function<bool(const std::string& variable)>;

// The connector road: asks R "!is.factor(D$C)" about the data frame misdatos.
OraculoDeFactor FactorSegunR();
// The batch road: a variable of the classification list is a factor, any other is not.
OraculoDeFactor FactorSegunLista(std::vector<std::string> clasificacion);

class TBaseCorStructVarFunc {
 public:
  // The covariate edit, the grouping memo, the expression edit, the frame of the covariate
  // edit and the dialog's variable list; any control may be none. Installs the handlers.
  TBaseCorStructVarFunc(EditDeTexto* edX, MemoEnriquecido* memoEstratos, EditDeTexto* edExpresion,
                        CajaDeGrupo* gbX, const std::vector<std::string>* listadevariables);
  virtual ~TBaseCorStructVarFunc() = default;
  TBaseCorStructVarFunc(const TBaseCorStructVarFunc&) = delete;
  TBaseCorStructVarFunc& operator=(const TBaseCorStructVarFunc&) = delete;

  // Writes the state into the bound controls. The expression edit is emptied before the
  // R text is asked for, so a failure of that question leaves it empty (and propagates).
  virtual void show();
  // Reads the bound controls into the state, then show.
  virtual void actualizar();
  virtual std::string expresion() const;
  // "" without criteria, else "|" and the criteria joined by "*".
  virtual std::string estratificacion() const;
  // Detaches every handler that the object installed, empties its criteria and clears the
  // covariate edit, the memo and the expression edit. The object is not used afterwards.
  virtual void free();

  // A change of a bound control; an edit as sender is first checked against the list
  // (red and bold when unknown, else black with the list's spelling).
  void edVarFunCovChange(EditDeTexto* sender);
  void memoVarFunEstratKeyDown(int tecla);
  void memoVarFunEstratExit();

  std::string covariable;
  std::vector<std::string> estratos;
  const std::vector<std::string>* listadevariables = nullptr;
  EditDeTexto* edCov = nullptr;
  MemoEnriquecido* memoEstratos = nullptr;
  EditDeTexto* edExpresion = nullptr;

 protected:
  std::string EstratificacionUnida(const char* separador) const;
  // The covariate as it goes into the R text.
  std::string CovariableEnR() const;
};

// Variance functions.
class TvarFunc : public TBaseCorStructVarFunc {
 public:
  using TBaseCorStructVarFunc::TBaseCorStructVarFunc;
};

class TvarIdent : public TvarFunc {
 public:
  using TvarFunc::TvarFunc;
  std::string expresion() const override;
};
class TvarFixed : public TvarFunc {
 public:
  using TvarFunc::TvarFunc;
  std::string expresion() const override;
};
class TvarPower : public TvarFunc {
 public:
  using TvarFunc::TvarFunc;
  std::string expresion() const override;
};
class TvarConstPower : public TvarFunc {
 public:
  using TvarFunc::TvarFunc;
  std::string expresion() const override;
};
class TvarExp : public TvarFunc {
 public:
  using TvarFunc::TvarFunc;
  std::string expresion() const override;
};

// The controls that every correlation structure receives; any may be none.
struct ControlesDeCorrelacion {
  EditDeTexto* edX = nullptr;
  MemoEnriquecido* memoEstratos = nullptr;
  EditDeTexto* edExpresion = nullptr;
  CajaDeGrupo* gbX = nullptr;
  EditDeTexto* edY = nullptr;
  CajaNumerica* pSedit = nullptr;
  CajaNumerica* qSEdit = nullptr;
  CajaCombinada* cbMetrica = nullptr;
  CasillaDeVerificacion* cbnugget = nullptr;
  CajaDeGrupo* gbOpcionesARMA = nullptr;
  CajaDeGrupo* gbOpcionesSpatial = nullptr;
  CajaDeGrupo* gbY = nullptr;
  const std::vector<std::string>* listadevariables = nullptr;
};

// Correlation structures: nested criteria joined by "/".
class TcorStruct : public TBaseCorStructVarFunc {
 public:
  explicit TcorStruct(const ControlesDeCorrelacion& c);
  std::string estratificacion() const override;
  // By default the connector road's question.
  void FijarOraculoDeFactor(OraculoDeFactor oraculo) { esFactor_ = std::move(oraculo); }

 protected:
  // The template for a factor order variable or for any other, asked at every call.
  std::string SegunFactor(const char* siNoFactor, const char* siFactor, const char* sinOrden) const;

 private:
  OraculoDeFactor esFactor_;
};

class TcorIndependent : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};
class TcorFixed : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};
class TcorCompSymm : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};
class TcorSymm : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};
class TcorAR1 : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};
class TcorCAR1 : public TcorStruct {
 public:
  using TcorStruct::TcorStruct;
  std::string expresion() const override;
};

class TcorARMA : public TcorStruct {
 public:
  explicit TcorARMA(const ControlesDeCorrelacion& c);
  void show() override;
  void actualizar() override;
  std::string expresion() const override;
  void free() override;

  CajaNumerica* qspinedit = nullptr;
  CajaNumerica* pspinedit = nullptr;
  int p = 1;
  int q = 1;
};

class TSpactialCorStruct : public TcorStruct {
 public:
  explicit TSpactialCorStruct(const ControlesDeCorrelacion& c);
  void show() override;
  void actualizar() override;
  void free() override;
  // The arguments inside the structure's call: form, metric and nugget; "" without
  // coordinates.
  std::string FuncionGenericaParaCorrelacionEspacial() const;

  std::string Y;
  std::string metrica = "euclidean";
  std::string nugget = "FALSE";
  EditDeTexto* edX = nullptr;
  EditDeTexto* edY = nullptr;
  CajaCombinada* cboxMetrica = nullptr;
  CasillaDeVerificacion* cbnugget = nullptr;
};

class TcorExp : public TSpactialCorStruct {
 public:
  using TSpactialCorStruct::TSpactialCorStruct;
  std::string expresion() const override;
};
class TcorGaus : public TSpactialCorStruct {
 public:
  using TSpactialCorStruct::TSpactialCorStruct;
  std::string expresion() const override;
};
class TcorLin : public TSpactialCorStruct {
 public:
  using TSpactialCorStruct::TSpactialCorStruct;
  std::string expresion() const override;
};
class TcorRatio : public TSpactialCorStruct {
 public:
  using TSpactialCorStruct::TSpactialCorStruct;
  std::string expresion() const override;
};
class TcorSpher : public TSpactialCorStruct {
 public:
  using TSpactialCorStruct::TSpactialCorStruct;
  std::string expresion() const override;
};

}  // namespace corvana
