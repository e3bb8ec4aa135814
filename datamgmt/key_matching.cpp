/*
 * Pairs the key columns of two tables by label, changes their numeric attributes for the duration
 * of a join, and turns each row's key cells into one comparable text. Emparejar saves a column's
 * attributes before it touches them, and Deshacer writes them back through the stored table
 * pointers, so both tables must outlive the matching. ClavesDeFilas copies types and decimals when
 * constructed, so it sees the aligned ones only if built between those two calls. A separate
 * helper cuts a default suffix out of a caption.
 */
#include "datamgmt/key_matching.h"

#include <numeric>

#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"

namespace corvana {

void EmparejamientoDeClaves::Guardar(std::vector<ColumnaGuardada>& lista, const TGrilla& tabla,
                                     int columna) {
  lista.push_back(
      {columna,
       {tabla.LeerDecimales(columna), tabla.LeerTipoDato(columna), tabla.LeerAlineacion(columna)}});
}

std::vector<bool> EmparejamientoDeClaves::Emparejar(TGrilla& destino,
                                                    const std::vector<int>& clavesDestino,
                                                    TGrilla& fuente) {
  // The earlier pair must be restored before the pointers and marks below are overwritten, or its
  // saved columns would be written into the new tables.
  Deshacer();
  destino_ = &destino;
  fuente_ = &fuente;
  editadaDestino_ = destino.FEditada;
  reEditadaDestino_ = destino.FReEditada;
  editadaFuente_ = fuente.FEditada;
  reEditadaFuente_ = fuente.FReEditada;
  clavesDestino_ = clavesDestino;
  clavesFuente_.clear();
  std::vector<bool> emparejadas;
  for (const int k : clavesDestino) {
    const int m = k >= 1 ? fuente.IndiceDe(destino.LeerEtiqueta(k), 2) : -1;
    if (m < 1) {
      emparejadas.push_back(false);
      continue;
    }
    // Saved even if the pair ends up unchanged or unmatched. A key listed twice is saved twice,
    // the second time with attributes already changed.
    Guardar(L_LD, destino, k);
    Guardar(L_D, fuente, m);
    const TTipoDato td = destino.LeerTipoDato(k);
    const TTipoDato tf = fuente.LeerTipoDato(m);
    // Clave compares printed text, so an integer 5 ("5") would miss a real 5 with two decimals
    // ("5.00") unless both columns share type and decimals.
    if (td == tdReal && tf == tdEntero) {
      fuente.GrabarTipoDato(m, tdReal);
      fuente.GrabarDecimales(m, destino.LeerDecimales(k));
    } else if (td == tdEntero && tf == tdReal) {
      destino.GrabarTipoDato(k, tdReal);
      destino.GrabarDecimales(k, fuente.LeerDecimales(m));
    } else if (td == tdReal && tf == tdReal) {
      fuente.GrabarDecimales(m, destino.LeerDecimales(k));
    }
    // The types are read again because the branches above may have changed them. Equal non-numeric
    // types match untouched, while a date against a category stays unmatched.
    const bool emparejada = destino.LeerTipoDato(k) == fuente.LeerTipoDato(m);
    if (emparejada) clavesFuente_.push_back(m);
    emparejadas.push_back(emparejada);
  }
  // An empty key list is never complete. Unmatched keys leave no gap in clavesFuente_, so its
  // positions line up with clavesDestino_ only when this is true.
  completo_ = !clavesDestino.empty() && clavesFuente_.size() == clavesDestino.size();
  return emparejadas;
}

void EmparejamientoDeClaves::Deshacer() {
  const auto restaurar = [](TGrilla* tabla, std::vector<ColumnaGuardada>& lista) {
    // Going backwards lets the oldest entry win for a column saved twice: saved as integer, then
    // as real, it ends as integer again.
    for (auto c = lista.rbegin(); c != lista.rend(); ++c) {
      // A column that the table no longer has is skipped.
      if (!tabla || !tabla->LeerColumnas(c->columna)) continue;
      tabla->GrabarTipoDato(c->columna, c->atributos.TipoDato);
      tabla->GrabarDecimales(c->columna, c->atributos.Decimales);
      tabla->GrabarAlineacion(c->columna, c->atributos.Alineacion);
    }
    lista.clear();
  };
  // The matching's own changes are no edit of either table.
  if (destino_) {
    restaurar(destino_, L_LD);
    destino_->SetEditada(editadaDestino_);
    destino_->SetReEditada(reEditadaDestino_);
  }
  if (fuente_) {
    restaurar(fuente_, L_D);
    fuente_->SetEditada(editadaFuente_);
    fuente_->SetReEditada(reEditadaFuente_);
  }
  L_D.clear();
  L_LD.clear();
  destino_ = fuente_ = nullptr;
  clavesDestino_.clear();
  clavesFuente_.clear();
  completo_ = false;
}

// Empty once Deshacer has run, since that drops the source pointer; take the names before undoing.
std::vector<std::string> EmparejamientoDeClaves::ListaBy() const {
  std::vector<std::string> nombres;
  if (fuente_)
    for (const int m : clavesFuente_) nombres.push_back(fuente_->LeerNombre(m));
  return nombres;
}

ClavesDeFilas::ClavesDeFilas(const TGrilla& tabla, const std::vector<int>& columnas,
                             bool distinguirMayusculas)
    : tabla_(tabla), distinguir_(distinguirMayusculas) {
  const int n = tabla.LeerNroRegistros();
  std::vector<int> filas(static_cast<std::size_t>(n) + 1);
  // Row numbers 0 to n are listed so that a row's number is also its index in `valores`.
  std::iota(filas.begin(), filas.end(), 0);
  for (const int j : columnas) {
    ColumnaDeClave c{j,
                     j >= 1 && tabla.LeerColumnas(j) ? tabla.LeerTipoDato(j) : tdIndefinido,
                     tabla.LeerDecimales(j),
                     {}};
    // Numeric and date values are copied here, whereas category texts are read from the table at
    // each Clave call, so the table must outlive this object.
    if (c.tipo == tdEntero || c.tipo == tdReal || c.tipo == tdfecha) {
      c.valores.resize(filas.size());
      tabla.LeerValores(Col{j}, filas, c.valores);
    }
    columnas_.push_back(std::move(c));
  }
}

// An integer 7 followed by the category "ab", with case folded, gives "7", a null character, "AB"
// and another null character. Row r must lie within the rows counted at construction, as it
// indexes the copied values directly.
bool ClavesDeFilas::Clave(int r, std::string& clave) const {
  clave.clear();
  // Each part ends in a character no cell text holds, so that parts never run into each other.
  for (const ColumnaDeClave& c : columnas_) {
    switch (c.tipo) {
      case tdEntero:
      case tdReal:
      case tdfecha: {
        const double v = c.valores[static_cast<std::size_t>(r)];
        if (!EsValido(v)) return false;
        if (c.tipo == tdfecha)
          clave += EmpaquetarFecha(v);
        else
          clave += RtlFormat::EscribirFijo(v, c.tipo == tdEntero ? 0 : c.decimales,
                                           currentdecimalseparator);
        break;
      }
      case tdCategoria: {
        const std::string texto = tabla_.LeerCelda(Row{r}, Col{c.columna});
        if (texto.empty()) return false;
        clave += distinguir_ ? texto : MayusculasLatinas(texto);
        break;
      }
      // Such a column, or one the table lacks, adds only the terminator, so it neither tells rows
      // apart nor leaves a row without a key.
      case tdIndefinido:
        break;
    }
    clave += '\0';
  }
  return true;
}

std::string SufijoPorDefecto(const std::string& caption) {
  if (caption.find('-') == std::string::npos) return {};
  // Leading dashes are skipped first, so "-A-B" gives "A", and a caption made only of dashes gives
  // an empty suffix.
  const std::size_t inicio = caption.find_first_not_of('-');
  if (inicio == std::string::npos) return {};
  const std::size_t fin = caption.find('-', inicio);
  return caption.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

}  // namespace corvana
