// The numbers a column's cells stand for under the plain number reading (real, integer and
// undefined columns), kept with the column while its texts are unchanged: an analysis that
// reads a column of a million cells again (another test, another partition, a chart's
// series) gathers them instead of parsing a million texts once more.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace corvana {

// One read of every item of a column: valores[i] is item i's number (MissingValue for the
// header slot, an empty cell or a text that is no number), read from the texts of stamp
// `sello` with `separador` as the decimal separator.
struct NumerosLeidos {
  std::uint64_t sello = 0;
  char separador = '.';
  std::vector<double> valores;
};

// A read asking for at least this many rows, or for an eighth of the column, reads the whole
// column once and keeps it; smaller ones read their own cells. The role readers ask in blocks
// of this size.
inline constexpr int kFilasParaGuardarNumeros = 2048;

// The kept read of one column. Reads of the table run on several threads at once, and two
// may both read the column and keep their result: both are right, the later one stays.
// Nothing is locked on the way: the read is published whole through one atomic pointer.
class NumerosDeColumna {
 public:
  // The kept read when it was made from texts of this stamp with this separator, else none.
  std::shared_ptr<const NumerosLeidos> Vigentes(std::uint64_t sello, char separador) const {
    auto leidos = guardados_.load(std::memory_order_acquire);
    if (leidos && leidos->sello == sello && leidos->separador == separador) return leidos;
    return nullptr;
  }
  void Guardar(std::shared_ptr<const NumerosLeidos> leidos) const {
    guardados_.store(std::move(leidos), std::memory_order_release);
  }

 private:
  mutable std::atomic<std::shared_ptr<const NumerosLeidos>> guardados_;
};

}  // namespace corvana
