// The text-import wizard without its widgets: the loaded lines, the reading options as its
// controls hold them, the preview grid (GrillaTexto) with its row marks and column widths,
// and every step its buttons and menus run. The dialog TImporTexto (data/ui/) shows this
// state and forwards its controls' events here; the import reads Opciones() after OK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/char_set.h"
#include "data/formats/text_fields.h"
#include "data/formats/text_table_reader.h"
#include "data/window/table_formats.h"

namespace corvana {

class AsistenteDeTexto : public VistaPreviaDeTexto {
 public:
  static constexpr int LineasCargadas = 20;
  static constexpr int MaximoPrimeraFila = 320000;
  static constexpr int MaximoUpDown = 100;

  AsistenteDeTexto();

  // --- The controls' states (initial states as the dialog opens).
  SeparadoresElegidos separadores;  // CBTabulador .. CBOtro with EOtro ("-")
  bool CBSeparadores = false;
  bool CBUsarFila = true;
  bool cbEliminarFilasVacias = true;
  bool cbEliminarCaracteresInvisibles = false;
  int UpDown1 = 0;
  bool UpDown1Habilitado = false;
  bool BtnAceptarHabilitado = false;
  bool MenuVisible = false;  // the pop-up items "Omitir esta fila" and "Incluir esta fila"
  // The grid's font size in points and default column width, for the widening of columns.
  int puntosDeFuente = 9;
  int anchoPorDefecto = 50;
  // The gauge: position and maximum, as the preview moves it.
  std::function<void(int posicion, int maximo)> alMoverGauge;

  // --- Fields.
  bool FActualizada = false;
  std::vector<std::string> FTexto;
  ConjuntoDeCaracteres FSeparador;
  std::string NombreTexto;
  int NumeroRegistros = 0;

  int SpinEdit1() const { return primeraFila_; }

  // Loads the first lines of the file (cargado false) or takes the lines a caller put into
  // FTexto (cargado true), and shows them raw. Raises ErrorCorvana when the file cannot be
  // read.
  void CargarTexto(const std::string& ArcTexto, bool cargado);
  // The data window's use: loads the file and, for a ".csv" file, checks the comma and the
  // semicolon and makes the preview at once.
  void AbrirArchivo(const std::string& archivo);

  // The handlers. The preview raises ErrorDeConversion for an other separator "#" followed
  // by something other than an integer, and ErrorCorvana for a loaded line of more than
  // MaximoDeCampos fields.
  void BtnActualizarClick();
  void SpinEdit1Change(int primera);
  void UpDown1Click(int posicion);
  void Omitirestafila1Click(const std::vector<int>& filas);
  void Incluirestafila1Click(const std::vector<int>& filas);
  // A double click on the row last pressed: "*" becomes the row number, anything else "*".
  void GrillaTextoDblClick(int fila);

  // What the import reads from the wizard.
  OpcionesDeImportacionDeTexto Opciones() const;

  // --- The preview grid: row 0 the column names, column 0 the row numbers or "*".
  int RowCount() const override { return static_cast<int>(celdas_.size()); }
  int ColCount() const override { return columnas_; }
  std::string Celda(int k, int i) const override;
  int AnchoColumna(int k) const;

 private:
  void FijarTamanio(int filas, int columnas);
  void FijarCelda(int k, int i, std::string texto);
  // The lines from `primera` on, one per row with its number, in one column "Columna1".
  void MostrarLineas(int primera);
  ReglaDeCampos Regla() const;
  std::string Limpia(const std::string& linea) const;
  int DefinirNroCol() const;
  void SepararTexto(const std::string& linea, int fila);
  bool FilaVacia(int fila) const;
  void EliminarFilasVaciasClick();

  int primeraFila_ = 1;
  int columnas_ = 2;
  std::vector<std::vector<std::string>> celdas_;  // [fila][columna]
  std::vector<int> anchos_;
};

}  // namespace corvana
