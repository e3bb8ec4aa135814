/*
 * Cuts the text values of selected columns into components and writes these into new categorical
 * columns of the same table. SepararCategorias settles the separators, the numeric characters and
 * the order of the sources, then hands each source to SepararVariable, which cuts the cells of the
 * partition's rows with PartirModalidad. ColumnasNuevas makes a column as soon as a component
 * needs it, but holds the cell texts until every row is read. Asegurar must therefore come before
 * Anotar for a column, and Escribir after both. In component mode ComponentesDistintos decides
 * which column a component belongs to.
 */
#include "datamgmt/compound_categories.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/role_columns.h"

namespace corvana {

namespace {

// The first characters of a source label kept in the label of a new column.
constexpr int CaracteresDeEtiquetaFuente = 33;

// The code point at byte i of the text and the byte after it; a byte that is no valid
// UTF-8 stands for itself, as a Windows-1252 character does.
char32_t CodigoEn(std::string_view texto, std::size_t& i) {
  // The decoder may have moved i on a failure, so the start is kept and exactly one byte is
  // consumed; every call thus advances and the callers' loops end.
  const std::size_t antes = i;
  const long c = utf8::SiguienteCodigo(texto, i);
  if (c >= 0) return static_cast<char32_t>(c);
  i = antes + 1;
  return static_cast<unsigned char>(texto[antes]);
}

bool Contiene(std::u32string_view conjunto, char32_t c) {
  return conjunto.find(c) != std::u32string_view::npos;
}

// The byte offsets at which the text's characters begin, and its length at the end.
std::vector<std::size_t> InicioDeCaracteres(std::string_view texto) {
  // The result has one element more than the text has characters: "año" in UTF-8 gives 0, 1, 3, 4,
  // so character k (from 0) spans elements k to k + 1.
  std::vector<std::size_t> inicios;
  for (std::size_t i = 0; i < texto.size();) {
    inicios.push_back(i);
    CodigoEn(texto, i);
  }
  inicios.push_back(texto.size());
  return inicios;
}

// The component list of one variable in component mode: each component's position (from
// 1), letter case ignored, a new component appended.
class ComponentesDistintos {
 public:
  int Posicion(const std::string& componente) {
    if (const auto exacto = exactos_.find(componente); exacto != exactos_.end())
      return exacto->second;
    // The spelling seen first names the component: after "Abc", "ABC" gets the same position and
    // Nombre still gives "Abc". Each spelling is then remembered in exactos_, which saves the case
    // conversion when it returns.
    const std::string clave = MayusculasLatinas(componente);
    // The position offered is the next free one, so nombres_ must grow only when the key is new;
    // otherwise positions and names would fall out of step.
    auto [lugar, nuevo] = porClave_.try_emplace(clave, static_cast<int>(nombres_.size()) + 1);
    if (nuevo) nombres_.push_back(componente);
    exactos_.emplace(componente, lugar->second);
    return lugar->second;
  }
  const std::string& Nombre(int posicion) const {
    return nombres_[static_cast<std::size_t>(posicion - 1)];
  }

 private:
  std::unordered_map<std::string, int> exactos_;
  std::unordered_map<std::string, int> porClave_;
  std::vector<std::string> nombres_;
};

// The new columns of one variable, after its insertion base; their cells are gathered and
// written column by column at the end.
class ColumnasNuevas {
 public:
  ColumnasNuevas(TOperGen& op, int base, std::string etiquetaFuente)
      : op_(op), tabla_(*op.FuenteDatos()), base_(base), etiqueta_(std::move(etiquetaFuente)) {}

  int Cuantas() const { return static_cast<int>(filas_.size()); }

  // Makes column base + h when it is the next one; the roles follow their columns.
  void Asegurar(int h, const std::string& sufijo) {
    // h may exceed the existing columns by one at most, since a single column is made per call.
    // Both modes number their components without gaps, which ensures this.
    if (h <= Cuantas()) return;
    const int j = base_ + h;
    if (base_ < tabla_.LeerNroCampos()) {
      tabla_.InsertarColumna(j, tdIndefinido);
      SeguirColumnasDeLosRoles(op_);
    } else {
      tabla_.AgregarColumna(tdIndefinido);
    }
    tabla_.GrabarEtiqueta(j, etiqueta_ + "_" + sufijo);
    tabla_.GrabarTipoDato(j, tdCategoria);
    // Both lists grow together, one element per new column, and Cuantas relies on it.
    filas_.emplace_back();
    textos_.emplace_back();
  }

  void Anotar(int h, int fila, std::string texto) {
    filas_[static_cast<std::size_t>(h - 1)].push_back(fila);
    textos_[static_cast<std::size_t>(h - 1)].push_back(std::move(texto));
  }

  void Escribir() {
    for (int h = 1; h <= Cuantas(); ++h) {
      // The views point into the stored strings, which stay untouched until the cells are written.
      const std::vector<std::string>& textos = textos_[static_cast<std::size_t>(h - 1)];
      const std::vector<std::string_view> vistas(textos.begin(), textos.end());
      tabla_.GrabarCeldas(Col{base_ + h}, filas_[static_cast<std::size_t>(h - 1)], vistas);
    }
  }

 private:
  TOperGen& op_;
  TGrilla& tabla_;
  int base_;
  std::string etiqueta_;
  std::vector<std::vector<int>> filas_;
  std::vector<std::vector<std::string>> textos_;
};

void SepararVariable(TOperGen& op, int c, const OpcionesDeSeparacion& o,
                     std::u32string_view separadores, std::u32string_view numericos) {
  TGrilla& tabla = *op.FuenteDatos();
  const bool porComponente = o.cbColumnasDiferentes;
  // With the source in column 3 of 10, the new columns begin at 11 when they go to the end and at
  // 4 otherwise.
  const int base = porComponente && o.cbUbicarColumnasAlfinal ? tabla.LeerNroCampos() : c;
  ColumnasNuevas nuevas(op, base,
                        PrimerosCaracteres(tabla.LeerEtiqueta(c), CaracteresDeEtiquetaFuente));
  ComponentesDistintos distintos;
  const int n = op.RegistrosDe.Count();
  for (int p = 1; p <= n; ++p) {
    const int r = op.RegistrosDe.Getvalue(p);
    const std::string texto = tabla.LeerCelda(Row{r}, Col{c});
    std::vector<std::string> componentes;
    if (!texto.empty())
      componentes = PartirModalidad(texto, o.criterio, separadores, o.seCaracteres, numericos);
    // An empty cell still yields one empty component, which becomes "NA" below, so every row
    // writes at least one cell.
    if (componentes.empty()) componentes.emplace_back();
    for (std::size_t k = 0; k < componentes.size(); ++k) {
      std::string& x = componentes[k];
      if (x.empty()) x = "NA";
      // In positional mode a row with fewer components than others writes nothing in the later
      // columns: after "A_1", the value "B" fills only the first.
      const int h = porComponente ? distintos.Posicion(x) : static_cast<int>(k) + 1;
      nuevas.Asegurar(h, porComponente ? distintos.Nombre(h) : std::to_string(h));
      // The cell keeps the row's own spelling, even where the column is named after another one.
      // The text is moved away here, so its position must be found before.
      nuevas.Anotar(h, r, std::move(x));
    }
  }
  nuevas.Escribir();
  // Sorting comes after the writing because Escribir finds its columns by base and position, which
  // the sort changes.
  if (porComponente && o.cbOrdenar && nuevas.Cuantas() > 1)
    tabla.OrdenarColumnas(base + 1, base + nuevas.Cuantas());
}

}  // namespace

std::u32string SeparadoresDeModalidad(const OpcionesDeSeparacion& o) {
  std::u32string conjunto;
  for (int k = 0; k < NumeroDeSeparadores; ++k)
    if (o.separadores[k]) conjunto += CaracteresSeparadores[k];
  if (o.CBOtro && !o.EOtro.empty()) {
    std::size_t i = 0;
    const char32_t otro = CodigoEn(o.EOtro, i);
    if (otro <= 255) conjunto += otro;
  }
  return conjunto;
}

std::vector<std::string> PartirModalidad(std::string_view texto, CriterioDeSeparacion criterio,
                                         std::u32string_view separadores, int n,
                                         std::u32string_view numericos) {
  std::vector<std::string> componentes;
  // Takes byte offsets, end excluded; equal offsets add an empty component.
  const auto cortar = [&](std::size_t desde, std::size_t hasta) {
    componentes.emplace_back(texto.substr(desde, hasta - desde));
  };
  switch (criterio) {
    case CriterioDeSeparacion::PorSeparador: {
      // With no separator chosen, the text is cut character by character.
      if (separadores.empty())
        return PartirModalidad(texto, CriterioDeSeparacion::CaracterACaracter, separadores, n,
                               numericos);
      std::size_t i = 0;
      while (i < texto.size()) {
        // A run of separators counts as one cut and leading ones are dropped, so "_A__B" gives "A"
        // and "B". A trailing one leaves an empty last component: "A_" gives "A" and "".
        std::size_t siguiente = i;
        while (i < texto.size() && Contiene(separadores, CodigoEn(texto, siguiente))) i = siguiente;
        std::size_t fin = i;
        // The test that ended the skipping has already read past the first character kept, so the
        // reading place goes back to it.
        siguiente = i;
        while (fin < texto.size() && !Contiene(separadores, CodigoEn(texto, siguiente)))
          fin = siguiente;
        cortar(i, fin);
        i = fin;
      }
      break;
    }
    case CriterioDeSeparacion::CaracterACaracter:
      for (std::size_t i = 0; i < texto.size();) {
        const std::size_t desde = i;
        CodigoEn(texto, i);
        cortar(desde, i);
      }
      break;
    case CriterioDeSeparacion::Izquierda:
    case CriterioDeSeparacion::Derecha: {
      const std::vector<std::size_t> inicios = InicioDeCaracteres(texto);
      const std::size_t caracteres = inicios.size() - 1;
      const std::size_t m = static_cast<std::size_t>(std::max(n, 0));
      if (criterio == CriterioDeSeparacion::Izquierda) {
        // A text of at most n characters stays whole as a single component; with n = 1, "ABC"
        // gives "A" and "BC".
        if (caracteres <= m) {
          cortar(0, texto.size());
        } else {
          cortar(0, inicios[m]);
          cortar(inicios[m], texto.size());
        }
      } else {
        // This cut always gives two components, the last n characters being the second: with n =
        // 1, "ABC" gives "AB" and "C", while "A" gives "" and "A".
        const std::size_t corte = caracteres <= m ? 0 : inicios[caracteres - m];
        cortar(0, corte);
        cortar(corte, texto.size());
      }
      break;
    }
    case CriterioDeSeparacion::Corridas: {
      std::size_t desde = 0;
      bool numericoAntes = false;
      for (std::size_t i = 0; i < texto.size();) {
        const std::size_t aqui = i;
        const bool numerico = Contiene(numericos, CodigoEn(texto, i));
        // The first character has no predecessor to differ from, hence the test on the offset.
        // "12AB3" gives "12", "AB" and "3".
        if (aqui > 0 && numerico != numericoAntes) {
          cortar(desde, aqui);
          desde = aqui;
        }
        numericoAntes = numerico;
      }
      if (desde < texto.size()) cortar(desde, texto.size());
      break;
    }
  }
  return componentes;
}

void SepararCategorias(TOperGen& op, const OpcionesDeSeparacion& o) {
  TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  const std::u32string separadores = SeparadoresDeModalidad(o);
  std::u32string numericos = U"+-0123456789";
  // Going through unsigned char keeps a separator above 127 from becoming a huge code point by
  // sign extension.
  numericos += static_cast<char32_t>(static_cast<unsigned char>(currentdecimalseparator));
  std::vector<int> fuentes;
  for (int k = 0; k < op.ListaY.Count(); ++k) {
    // All places are looked up before any column is made; a label that is not found is skipped.
    const int c = tabla->IndiceDe(std::string(op.ListaY.Strings(k)), 1);
    if (c >= 1) fuentes.push_back(c);
  }
  // New columns go right after their source: working from the rightmost source leaves the
  // places of those still to be split as they are.
  if (!(o.cbColumnasDiferentes && o.cbUbicarColumnasAlfinal))
    std::stable_sort(fuentes.begin(), fuentes.end(), std::greater<>());
  // The grid is hidden while the columns are made, and shown again however the work ends.
  struct GrillaOculta {
    explicit GrillaOculta(TGrilla& t) : tabla(t) { tabla.hide(); }
    ~GrillaOculta() { tabla.show(); }
    GrillaOculta(const GrillaOculta&) = delete;
    GrillaOculta& operator=(const GrillaOculta&) = delete;
    TGrilla& tabla;
  } oculta(*tabla);
  for (const int c : fuentes) SepararVariable(op, c, o, separadores, numericos);
  tabla->AjustarAnchoColumnas();
}

}  // namespace corvana
