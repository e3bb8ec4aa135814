// The classification design: parsing a term into its variables, the incidence of a variable
// and of a term in a cell, and the design of the whole model, one row per cell (FXCero, FMInversa)
// and one per table row (FX).
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/models/linear_model.h"
#include "stats/models/term_pieces.h"

namespace corvana {

namespace {

int CategoriasDe(TOperGen& op, int j) { return static_cast<int>(op.LeerDatosXCategorias(j).size()); }

// C(m): m x (m - 1), 1 at (c, c) and -1 at (m, c); effect coding of an m-level factor.
void Contraste(int m, TStatMatrix& c) {
  c.dim(m, m - 1);
  c.SetToZero();
  for (int k = 1; k < m; ++k) {
    c.Setvalue(k, k, 1);
    c.Setvalue(m, k, -1);
  }
}

}  // namespace

void TModeloLineal::IdentificarCampos(const std::string& termino, TEfectos& campos) const {
  campos.clear();
  if (Metodo == nullptr) return;
  for (const PiezaDeTermino& p : PiezasDeTermino(*Metodo, termino)) {
    if (p.enZ == 0 && p.enX == 0) continue;
    auto efecto = std::make_unique<TEfecto>();
    efecto->LookUp = std::max(p.enZ, p.enX);
    efecto->separador = p.separador == '\0' ? '>' : p.separador;
    efecto->tipo = p.enX < p.enZ ? tdReal : tdCategoria;
    efecto->Parametros = efecto->tipo == tdCategoria ? CategoriasDe(*Metodo, efecto->LookUp) : 1;
    campos.addObject(p.texto, std::move(efecto));
  }
}

void TDesignMatrix::VectorDeIncidencia(int lookUp, int celda, TTipoDato tipo, TvectorReal& v) {
  v.dim(0);
  if (lookUp < 1 || Modelo == nullptr || Modelo->Metodo == nullptr) return;
  TOperGen& op = *Modelo->Metodo;
  switch (tipo) {
    case tdCategoria: {
      const int niveles = CategoriasDe(op, lookUp);
      int despues = 1;
      for (int k = lookUp + 1; k <= op.ListaX.Count(); ++k) despues *= CategoriasDe(op, k);
      if (niveles < 1) return;
      const int nivel = ((celda - 1) / despues) % niveles + 1;
      v.dim(niveles);
      v.SetToZero();
      v.Setvalue(nivel, 1);
      break;
    }
    case tdEntero:
    case tdReal:
    case tdfecha:
      v.dim(1);
      v.Setvalue(1, op.GetDatosZMedia(lookUp));
      break;
    case tdIndefinido:
      break;
  }
}

void TDesignMatrix::design(const std::string& termino, int celda, TvectorReal& v, TStatMatrix& H,
                           bool pedirH, TTipoDato& tipo, int& lookUp) {
  v.dim(0);
  if (Modelo == nullptr) return;
  Modelo->IdentificarCampos(termino, Campos);
  // H keeps no columns once a term has none; its rows are then v's entries, which is all
  // that later factors and nesting need of it.
  bool sinColumnas = false;
  TvectorReal u;
  for (int k = 0; k < Campos.Count(); ++k) {
    lookUp = Campos.getLookUp(k);
    tipo = Campos.getTipo(k);
    VectorDeIncidencia(lookUp, celda, tipo, u);
    const int m = u.Count();
    if (k == 0) {
      v = u;
      if (pedirH) {
        if (m == 1) {
          H.dim(1, 1);
          H.Setvalue(1, 1, 1);
        } else if (m >= 2) {
          Contraste(m, H);
        } else {
          sinColumnas = true;
        }
      }
      continue;
    }
    if (pedirH) {
      if (m < 2 || sinColumnas) {
        sinColumnas = true;
      } else {
        if (Campos.GeSeparador(k - 1) == '>') H.SetToIdentity(v.Count());
        TStatMatrix a;
        Contraste(m, a);
        TStatMatrix producto;
        H.ProductoKroneker(a, producto);
        producto.CopiarEn(H);
      }
    }
    TvectorReal cruce;
    cruce.dim(v.Count() * m);
    for (int i = 1; i <= v.Count(); ++i)
      for (int l = 1; l <= m; ++l) cruce.Setvalue((i - 1) * m + l, v.Getvalue(i) * u.Getvalue(l));
    v = std::move(cruce);
  }
  if (pedirH && sinColumnas) H.dim(0, 0);
}

void TLinearRegressionModel::CalcularMatrizdeDisenioBasica(
    const std::vector<std::string>& TerminosDelModelo) {
  setConstant(true);
  Inicializar();
  if (Metodo == nullptr) return;
  Metodo->IdentificarTratamientos();
  int nc = 1;
  for (int j = 1; j <= Metodo->ListaX.Count(); ++j) nc *= CategoriasDe(*Metodo, j);

  struct Linea {
    std::string termino;
    std::string error;
  };
  std::vector<Linea> lineas;
  // A term is named by its text trimmed, as the comparisons and the contrasts name it, also
  // when a blank stands before the backslash of its error term ("A \\ B" names "A").
  for (const std::string& texto : TerminosDelModelo) {
    const std::size_t barra = texto.find('\\');
    if (barra == std::string::npos) {
      lineas.push_back({SacarEspacio(texto), {}});
    } else {
      lineas.push_back(
          {SacarEspacio(texto.substr(0, barra)), SacarEspacio(texto.substr(barra + 1))});
    }
  }
  // The restriction blocks of the terms kept; the constant's block is (1).
  std::vector<TStatMatrix> bloques;
  std::vector<bool> enElModelo(lineas.size(), false);
  int columnas = 1;
  std::vector<double> filaCero;
  std::vector<double> filaInversa;
  TvectorReal u;
  TStatMatrix H;
  for (int p = 1; p <= nc; ++p) {
    filaCero.assign(1, 1.0);
    filaInversa.assign(1, 1.0);
    std::size_t b = 0;
    for (std::size_t l = 0; l < lineas.size(); ++l) {
      TTipoDato tipo = tdIndefinido;
      int lookUp = 0;
      FXCero.design(lineas[l].termino, p, u, H, p == 1, tipo, lookUp);
      if (p == 1 && u.Count() > 0) {
        enElModelo[l] = true;
        auto efecto = std::make_unique<TEfecto>();
        efecto->Niveles = H.GetColumns();
        efecto->tipo = tipo;
        efecto->LookUp = lookUp;
        efecto->Parametros = u.Count();
        efecto->terminodeerror = lineas[l].error;
        FEfectos.addObject(lineas[l].termino, std::move(efecto));
        bloques.push_back(H);
        columnas += H.GetColumns();
      }
      if (!enElModelo[l]) continue;
      for (int i = 1; i <= u.Count(); ++i) filaCero.push_back(u.Getvalue(i));
      // This cell's row of FXCero times the block-diagonal restriction matrix.
      // u holds one non-zero entry per factor level crossed, so only those rows of the block
      // enter.
      const TStatMatrix& h = bloques[b++];
      const std::size_t desde = filaInversa.size();
      filaInversa.resize(desde + static_cast<std::size_t>(h.GetColumns()), 0.0);
      for (int i = 1; i <= u.Count(); ++i) {
        const double ui = u.Getvalue(i);
        if (ui == 0) continue;
        for (int c = 1; c <= h.GetColumns(); ++c)
          filaInversa[desde + static_cast<std::size_t>(c - 1)] += ui * h.Getvalue(i, c);
      }
    }
    if (p == 1) {
      FXCero.dim(nc, static_cast<int>(filaCero.size()));
      FMInversa.dim(nc, columnas);
    }
    for (std::size_t j = 0; j < filaCero.size() && static_cast<int>(j) < FXCero.GetColumns(); ++j)
      FXCero.Setvalue(p, static_cast<int>(j) + 1, filaCero[j]);
    for (std::size_t j = 0; j < filaInversa.size(); ++j)
      FMInversa.Setvalue(p, static_cast<int>(j) + 1, filaInversa[j]);
  }
}

void TLinearRegressionModel::CalcularMatrizdeDisenio(
    const std::vector<std::string>& TerminosDelModelo) {
  CursorOcupadoGuard ocupado;
  CalcularMatrizdeDisenioBasica(TerminosDelModelo);
  if (Metodo == nullptr) return;
  TOperGen& op = *Metodo;
  const int n = op.RegistrosDe.Count();
  const int q = FMInversa.GetColumns();
  const int k = op.ListaX.Count();
  FX.dim(n, q);
  FY.dim(n);
  FW.dim(n);
  FW.SetToZero();
  FCeldaDeFila.assign(static_cast<std::size_t>(n), -1);
  std::vector<int> niveles(static_cast<std::size_t>(k));
  for (int j = 1; j <= k; ++j) niveles[static_cast<std::size_t>(j - 1)] = CategoriasDe(op, j);
  const int nc = FMInversa.GetRows();
  std::vector<int> presente(static_cast<std::size_t>(nc), -1);  // cell -> present position
  std::vector<int> presentes;                                    // present cells, in order
  std::vector<int> celdaDeFila(static_cast<std::size_t>(n), -1);  // row -> cell, -1 left out
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    const TVectorEntero* casos = op.ListaTratamientos.Objects(t);
    if (casos == nullptr) continue;
    for (int e = 1; e <= casos->Count(); ++e) {
      const int r = casos->Getvalue(e);
      if (r < 1 || r > n) continue;
      FW.SetCaso(r, 0);
      int celda = 0;
      bool fuera = false;
      for (int j = 1; j <= k && !fuera; ++j) {
        const int indice = op.LeerDatosXcategoriaIndice(r, j);
        fuera = indice < 0;
        celda = celda * niveles[static_cast<std::size_t>(j - 1)] + indice;
      }
      if (fuera) continue;
      auto& posicion = presente[static_cast<std::size_t>(celda)];
      if (posicion < 0) {
        posicion = static_cast<int>(presentes.size());
        presentes.push_back(celda);
      }
      FCeldaDeFila[static_cast<std::size_t>(r - 1)] = posicion;
      celdaDeFila[static_cast<std::size_t>(r - 1)] = celda;
      FW.SetCaso(r, 1);
    }
  }
  // The design rows, a column at a time: a factor term's columns copy the row's cell of
  // FMInversa, a covariate term's the row's own value.
  std::vector<double> codigos(static_cast<std::size_t>(nc));
  int c = 1;
  for (int f = 0; f < FEfectos.Count(); ++f) {
    const bool factor = FEfectos.getTipo(f) == tdCategoria;
    for (int l = 1; l <= FEfectos.getniveles(f); ++l) {
      TvectorReal& columna = FX.GetCol(++c);
      for (int i = 1; i <= nc; ++i) codigos[static_cast<std::size_t>(i - 1)] = FMInversa.Getvalue(i, c);
      for (int r = 1; r <= n; ++r) {
        const int celda = celdaDeFila[static_cast<std::size_t>(r - 1)];
        if (celda < 0) continue;
        if (factor) {
          columna.Setvalue(r, codigos[static_cast<std::size_t>(celda)]);
        } else {
          const double z = op.LeerDatosZ(r, FEfectos.getLookUp(f));
          columna.Setvalue(r, z);
          if (!EsValido(z)) FW.SetCaso(r, 0);
        }
      }
    }
  }
  if (q >= 1) {
    TvectorReal& constante = FX.GetCol(1);
    for (int r = 1; r <= n; ++r)
      if (celdaDeFila[static_cast<std::size_t>(r - 1)] >= 0) constante.Setvalue(r, 1);
  }
  FX.ResetearFlags();
  desbalanceadoenX = static_cast<int>(presentes.size()) < nc;
  // Only the cells present stay, in the order they first appeared.
  TStatMatrix cero;
  TStatMatrix inversa;
  const int m = static_cast<int>(presentes.size());
  cero.dim(m, FXCero.GetColumns());
  inversa.dim(m, q);
  for (int i = 1; i <= m; ++i) {
    const int celda = presentes[static_cast<std::size_t>(i - 1)] + 1;
    for (int j = 1; j <= cero.GetColumns(); ++j) cero.Setvalue(i, j, FXCero.Getvalue(celda, j));
    for (int j = 1; j <= q; ++j) inversa.Setvalue(i, j, FMInversa.Getvalue(celda, j));
  }
  cero.CopiarEn(FXCero);
  inversa.CopiarEn(FMInversa);
}

}  // namespace corvana
