// The selector's tools for finding variables besides the text filter: selection by column
// group and selection from a list of names read from a text file, from a table range copied
// inside the program or from the clipboard.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/variable_selector.h"
#include "core/platform/text_file.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

std::vector<std::string> NombresDelPortapapeles(const std::string& texto) {
  ConjuntoDeCaracteres separadores{0, 9, 10, 11, 12, 13};
  if (texto.find('\t') == std::string::npos)
    for (const char c : {' ', ',', ';'}) separadores.Agregar(c);
  std::vector<std::string> nombres;
  std::string resto = texto;
  while (!resto.empty()) {
    // Separators at the end leave an empty last field, which names nothing.
    const std::string nombre = SacarEspacio(proximocampo(resto, separadores));
    if (!nombre.empty()) nombres.push_back(nombre);
  }
  return nombres;
}

std::vector<std::string> NombresDelRangoCopiado() {
  std::vector<std::string> nombres;
  const TGrilla* tabla = GrillaCopiadaAlClipboard;
  if (!tabla) return nombres;
  const TGridRect& rango = GrillaCopiadaSeleccion;
  for (int r = rango.Top; r <= rango.Bottom; ++r)
    nombres.push_back(tabla->LeerCelda(Row(r), Col(rango.Left)));
  return nombres;
}

bool TSelvar::MemoriaDisponible(bool portapapelesConTexto) {
  return GrillaCopiadaAlClipboard != nullptr || portapapelesConTexto;
}

void TSelvar::SeleccionarGrupo(const std::string& grupo) {
  for (int i = 0; i < ListaVar.count(); ++i) {
    const int codigo = ListaVar.LeerCodigo(i);
    if (codigo <= 0 || !myFDatos || codigo > myFDatos->LeerNroCampos()) continue;
    const TColumnaGrilla* columna = myFDatos->LeerColumnas(codigo);
    if (!columna || columna->Atributos->grupos.empty()) continue;
    const std::vector<std::string>& grupos = columna->Atributos->grupos;
    ListaVar.Setselected(i, std::find(grupos.begin(), grupos.end(), grupo) != grupos.end());
  }
  ClickEnListaVar();
}

void TSelvar::SeleccionarDesdeArchivo() {
  PedidoDeArchivo pedido;
  if (myFDatos && !myFDatos->FFileName.empty())
    pedido.carpeta = std::filesystem::path(myFDatos->FFileName).parent_path().string();
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(*ruta);
  if (!archivo) {
    Ui().Error(Formatear(Texto::ArchivoNoPudoLeerse, *ruta));
    return;
  }
  SeleccionarDeLista(archivo->lineas);
}

void TSelvar::SeleccionarDesdeMemoria(const std::string& textoDelPortapapeles) {
  std::vector<std::string> nombres;
  if (GrillaCopiadaAlClipboard) {
    nombres = NombresDelRangoCopiado();
  } else {
    CursorOcupadoGuard ocupado;
    nombres = NombresDelPortapapeles(textoDelPortapapeles);
  }
  SeleccionarDeLista(nombres);
}

void TSelvar::SeleccionarDeLista(const std::vector<std::string>& nombres) {
  ListaVar.SetFocus();
  ListaVar.clearSelection();
  std::vector<std::string> textos = ListaVar.items();
  for (std::string& texto : textos) texto = MayusculasLatinas(texto);
  int encontrados = 0;
  for (const std::string& nombre : nombres) {
    const auto it = std::find(textos.begin(), textos.end(), MayusculasLatinas(nombre));
    if (it == textos.end()) continue;
    ListaVar.Setselected(static_cast<int>(it - textos.begin()), true);
    ++encontrados;
  }
  for (int i = 0; i < ListaVar.count(); ++i)
    if (ListaVar.Getselected(i)) {
      ListaVar.setTopIndex(i);
      break;
    }
  CopiarSeleccion();
  Ui().Informacion(Formatear(Texto::NumeroDeVariablesSeleccionadas, std::to_string(encontrados)));
}

}  // namespace corvana
