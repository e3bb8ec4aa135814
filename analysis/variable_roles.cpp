// How variables move between the selector's available list and its role lists: which column
// types each role admits, assigning and returning, the lists' consistency with the options
// of the run, and the available list's selection, filter, order and colours.
#include <QtCore/QCollator>
#include <QtCore/QString>
#include <algorithm>
#include <optional>

#include "analysis/main_window_link.h"
#include "analysis/variable_selector.h"
#include "core/services/color_blend.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

bool SoloUna(TCajaDeRol rol) {
  return rol == TCajaDeRol::W || rol == TCajaDeRol::F || rol == TCajaDeRol::Tamano ||
         rol == TCajaDeRol::Rotulo;
}

std::string_view NombreDeTipo(TTipoDato tipo) {
  switch (tipo) {
    case tdEntero:
    case tdReal:
      return TextoDe(Texto::Numerico);
    case tdCategoria:
      return TextoDe(Texto::Categoria);
    case tdfecha:
      return TextoDe(Texto::Fecha);
    case tdIndefinido:
      break;
  }
  return TextoDe(Texto::Indefinido);
}

// Appends item i of one list to another with its text, code and description.
void CopiarElemento(const TListaCod& origen, int i, TListaCod& destino) {
  const int nuevo = destino.Agregar(origen.LeerCodigo(i), origen.Texto(i));
  destino.GrabarDescripcion(nuevo, origen.LeerDescripcion(i));
}

// Deletes item i; the other items keep their selection.
void EliminarElemento(TListaCod& lista, int i) {
  std::vector<int> seleccionados;
  for (int k = 0; k < lista.count(); ++k)
    if (k != i && lista.Getselected(k)) seleccionados.push_back(k < i ? k : k - 1);
  lista.clearSelection();
  lista.Setselected(i, true);
  lista.deleteSelected();
  for (int k : seleccionados) lista.Setselected(k, true);
}

int IndiceDelTexto(const TListaCod& lista, const std::string& texto) {
  const std::vector<std::string> items = lista.items();
  const auto it = std::find(items.begin(), items.end(), texto);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

TTipoDato TSelvar::TipoDeColumna(int indice) const {
  if (!myFDatos || indice < 0 || indice > myFDatos->LeerNroCampos()) return tdIndefinido;
  if (indice > 0 && !myFDatos->LeerColumnas(indice)) return tdIndefinido;
  return myFDatos->LeerTipoDato(indice);
}

bool TSelvar::Admisible(TCajaDeRol rol, TTipoDato tipo) const {
  switch (rol) {
    case TCajaDeRol::Y:
      switch (tipo) {
        case tdEntero:
          return true;
        case tdReal:
          return !YSoloAceptaClasificatorias;
        case tdCategoria:
          return YaceptaClasificatorias;
        case tdfecha:
          return YAceptaFechas && !YSoloAceptaClasificatorias;
        case tdIndefinido:
          return false;
      }
      return false;
    case TCajaDeRol::X:
      return tipo != tdIndefinido;
    case TCajaDeRol::Z:
      return tipo != tdIndefinido && (tipo != tdCategoria || ZaceptaClasificatorias);
    case TCajaDeRol::W:
      return tipo != tdIndefinido && (tipo != tdCategoria || WaceptaClasificatorias);
    case TCajaDeRol::F:
      return tipo != tdIndefinido && (tipo != tdCategoria || FaceptaClasificatorias);
    case TCajaDeRol::Tamano:
      return tipo == tdEntero || tipo == tdReal || tipo == tdfecha;
    case TCajaDeRol::Rotulo:
    case TCajaDeRol::Color:
    case TCajaDeRol::By:
      return true;
  }
  return false;
}

void TSelvar::AgregarColumna(TListaCod& lista, int c) {
  const int nuevo = lista.Agregar(c, myFDatos->LeerEtiqueta(c));
  lista.GrabarDescripcion(nuevo, myFDatos->LeerNombre(c));
}

void TSelvar::Pasar(TCajaDeRol rol) {
  std::optional<CursorOcupadoGuard> ocupado;
  if (rol == TCajaDeRol::Y || rol == TCajaDeRol::X || rol == TCajaDeRol::Z || rol == TCajaDeRol::By)
    ocupado.emplace();
  TListaCod& destino = ListaDe(rol);
  // F, size and label leave refused variables selected, so their accepted ones are removed
  // by text; the other roles deselect what they refuse and remove what stays selected.
  const bool quitaPorTexto =
      rol == TCajaDeRol::F || rol == TCajaDeRol::Tamano || rol == TCajaDeRol::Rotulo;
  const bool deseleccionaRechazos =
      rol == TCajaDeRol::Y || rol == TCajaDeRol::X || rol == TCajaDeRol::Z || rol == TCajaDeRol::W;
  std::vector<std::string> aceptados;
  for (int k = 0; k < ListaSeleccion.count(); ++k) {
    const std::string texto = ListaSeleccion.Texto(k);
    const int codigo = ListaSeleccion.LeerCodigo(k);
    TTipoDato tipo = tdIndefinido;
    if (rol == TCajaDeRol::Y || rol == TCajaDeRol::X || rol == TCajaDeRol::Z)
      tipo = TipoDeColumna(codigo);
    else if (rol == TCajaDeRol::W || rol == TCajaDeRol::F || rol == TCajaDeRol::Tamano)
      tipo =
          TipoDeColumna(myFDatos ? myFDatos->IndiceDe(ListaSeleccion.LeerDescripcion(k), 1) : -1);
    const bool admitida = Admisible(rol, tipo) && !(SoloUna(rol) && destino.count() > 0);
    if (admitida) {
      CopiarElemento(ListaSeleccion, k, destino);
      aceptados.push_back(texto);
      Setmodificado(true);
      continue;
    }
    if (rol == TCajaDeRol::Y)
      Ui().Informacion(Formatear(Texto::VariableNoAdmisible, texto, NombreDeTipo(tipo), "\r"));
    if (deseleccionaRechazos) {
      for (int i = 0; i < ListaVar.count(); ++i)
        if (ListaVar.Texto(i) == texto && ListaVar.LeerCodigo(i) == codigo) {
          ListaVar.Setselected(i, false);
          break;
        }
    }
  }
  if (quitaPorTexto) {
    for (const std::string& texto : aceptados)
      if (const int i = IndiceDelTexto(ListaVar, texto); i >= 0) EliminarElemento(ListaVar, i);
  } else {
    ListaVar.deleteSelected();
  }
  if (rol == TCajaDeRol::By && !aceptados.empty()) ConstruirClaves();
  ListaSeleccion.clear();
  ReaplicarFiltro();
}

void TSelvar::Limpiarlista(TListaCod& lista) {
  bool movido = false;
  for (int i = 0; i < lista.count(); ++i) {
    if (!lista.Getselected(i)) continue;
    CopiarElemento(lista, i, ListaVar);
    movido = true;
  }
  lista.deleteSelected();
  if (&lista == &ListaBy && movido) ConstruirClaves();
  Setmodificado(true);
  ReaplicarFiltro();
}

void TSelvar::Restituir(TListaCod& lista) {
  if (lista.count() == 0) return;
  for (int i = 0; i < lista.count(); ++i) CopiarElemento(lista, i, ListaVar);
  lista.clear();
  Setmodificado(true);
}

void TSelvar::RestituirContenidodeListasOcultas() {
  for (TCajaDeRol rol : {TCajaDeRol::Y, TCajaDeRol::X, TCajaDeRol::Z, TCajaDeRol::W, TCajaDeRol::F,
                         TCajaDeRol::Tamano, TCajaDeRol::Rotulo, TCajaDeRol::Color})
    if (!Caja(rol).Visible) Restituir(ListaDe(rol));
}

void TSelvar::ControlarConsistenciadelaslistas() {
  const auto tipoPorNombre = [this](const TListaCod& lista, int i) {
    return TipoDeColumna(myFDatos ? myFDatos->IndiceDe(lista.LeerDescripcion(i), 1) : -1);
  };
  for (int i = ListaY.count() - 1; i >= 0; --i) {
    const TTipoDato tipo = tipoPorNombre(ListaY, i);
    const bool retorna = tipo == tdCategoria ? !YaceptaClasificatorias : YSoloAceptaClasificatorias;
    if (!retorna) continue;
    CopiarElemento(ListaY, i, ListaVar);
    EliminarElemento(ListaY, i);
  }
  for (int i = ListaZ.count() - 1; i >= 0; --i) {
    if (tipoPorNombre(ListaZ, i) != tdCategoria || ZaceptaClasificatorias) continue;
    CopiarElemento(ListaZ, i, ListaVar);
    EliminarElemento(ListaZ, i);
  }
}

void TSelvar::eliminardelaslistas(const std::string& etiqueta) {
  if (!myFDatos || myFDatos != lastdata) return;
  TListaCod* const listas[] = {&ListaVar, &ListaY,  &ListaX,     &ListaZ,    &ListaW,
                               &ListaF,   &ListaBy, &ListaColor, &ListaSize, &ListaRotulo};
  for (TListaCod* lista : listas) {
    if (const int i = IndiceDelTexto(*lista, etiqueta); i >= 0) {
      EliminarElemento(*lista, i);
      return;
    }
  }
}

void TSelvar::CopiarSeleccion() {
  ListaSeleccion.clear();
  for (int i = 0; i < ListaVar.count(); ++i)
    if (ListaVar.Getselected(i)) CopiarElemento(ListaVar, i, ListaSeleccion);
}

void TSelvar::ClickEnListaVar() {
  ContadorDeVariables = Formatear("%d(%d)", ListaVar.count(), ListaVar.getSelCount());
  ContadorCambiado();
  CopiarSeleccion();
}

std::string TSelvar::MarcarCoincidencias(TListaCod& lista, const std::string& texto,
                                         ModoDeBusqueda modo) const {
  const PatronDeBusqueda patron(texto, SensibleALaTipografia);
  for (int i = 0; i < lista.count(); ++i)
    lista.Setselected(i, !patron.Vacio() && patron.Coincide(lista.Texto(i), modo));
  return Formatear("%d(%d)", lista.count(), lista.getSelCount());
}

void TSelvar::ReaplicarFiltro() {
  ListaSeleccion.clear();
  MarcarCoincidencias(ListaVar, TextoDelFiltro, ModoDelFiltro);
  ClickEnListaVar();
}

void TSelvar::OrdenarAlfabeticamente() {
  struct Elemento {
    QString clave;
    std::string texto;
    int codigo;
    std::string descripcion;
    bool seleccionado;
  };
  std::vector<Elemento> elementos;
  for (int i = 0; i < ListaVar.count(); ++i) {
    const std::string texto = ListaVar.Texto(i);
    elementos.push_back({QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())),
                         texto, ListaVar.LeerCodigo(i), ListaVar.LeerDescripcion(i),
                         ListaVar.Getselected(i)});
  }
  QCollator colacion;
  colacion.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(elementos.begin(), elementos.end(), [&](const Elemento& a, const Elemento& b) {
    return colacion.compare(a.clave, b.clave) < 0;
  });
  ListaVar.clear();
  for (const Elemento& e : elementos) {
    const int nuevo = ListaVar.Agregar(e.codigo, e.texto);
    ListaVar.GrabarDescripcion(nuevo, e.descripcion);
    ListaVar.Setselected(nuevo, e.seleccionado);
  }
}

TColor TSelvar::ColorDeFondo(int i) const {
  const int codigo = ListaVar.LeerCodigo(i);
  if (!MostrarColores || codigo <= 0 || !myFDatos) return clWhite;
  const TColumnaGrilla* columna = myFDatos->LeerColumnas(codigo);
  return columna ? Light(columna->Atributos->color, 45) : clWhite;
}

}  // namespace corvana
