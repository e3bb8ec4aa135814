// The selector's life around a showing: its lists and design captions, the reset for a
// table, the carry-over of a selection to the table's current columns, and "Aceptar".
#include "analysis/variable_selector.h"

#include <algorithm>
#include <utility>

#include "analysis/headless_list_box.h"
#include "analysis/main_window_link.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

CajaDeLista* TSelvar::NuevaCaja(const FabricaDeCajas& fabrica, const std::string& nombre) {
  std::unique_ptr<CajaDeLista> caja = fabrica ? fabrica(nombre) : nullptr;
  if (!caja) caja = std::make_unique<CajaSinVentana>();
  FCajas.push_back(std::move(caja));
  return FCajas.back().get();
}

TSelvar::TSelvar(const FabricaDeCajas& fabrica)
    : ListaVar(NuevaCaja(fabrica, "ListaVar")),
      ListaY(NuevaCaja(fabrica, "ListaY")),
      ListaX(NuevaCaja(fabrica, "ListaX")),
      ListaZ(NuevaCaja(fabrica, "ListaZ")),
      ListaW(NuevaCaja(fabrica, "ListaW")),
      ListaF(NuevaCaja(fabrica, "ListaF")),
      ListaBy(NuevaCaja(fabrica, "ListaBy")),
      listaClaves(NuevaCaja(fabrica, "listaClaves")),
      ListaSize(NuevaCaja(fabrica, "ListaSize")),
      ListaRotulo(NuevaCaja(fabrica, "ListaRotulo")),
      ListaColor(NuevaCaja(fabrica, "ListaColor")),
      ListaSeleccion(NuevaCaja({}, "ListaSeleccion")),
      ListaClavesRetiradas(NuevaCaja(fabrica, "ListaClavesRetiradas")) {
  Caption = TextoDe(Texto::SelectorDeVariables);
  Caja(TCajaDeRol::Y).Caption = TextoDe(Texto::CajaDependientesY);
  Caja(TCajaDeRol::X).Caption = TextoDe(Texto::CajaDeClasificacion);
  Caja(TCajaDeRol::Z).Caption = TextoDe(Texto::CajaCovariablesX);
  Caja(TCajaDeRol::F).Caption = TextoDe(Texto::CajaFrecuenciasSoloUna);
  Caja(TCajaDeRol::W).Caption = TextoDe(Texto::CajaPesosSoloUna);
  Caja(TCajaDeRol::W).Height = 57;
  Caja(TCajaDeRol::F).Height = 57;
  Caja(TCajaDeRol::By).Caption = TextoDe(Texto::ParticionarPor);
  Caja(TCajaDeRol::Rotulo).Caption = TextoDe(Texto::RotuloSoloUna);
  Caja(TCajaDeRol::Color).Caption = TextoDe(Texto::CajaColor);
  Caja(TCajaDeRol::Tamano).Caption = TextoDe(Texto::CajaTamanoSoloUna);
  Caja(TCajaDeRol::Tamano).Visible = false;
  Caja(TCajaDeRol::Color).Visible = false;
}

TListaCod& TSelvar::ListaDe(TCajaDeRol rol) {
  switch (rol) {
    case TCajaDeRol::Y:
      return ListaY;
    case TCajaDeRol::X:
      return ListaX;
    case TCajaDeRol::Z:
      return ListaZ;
    case TCajaDeRol::W:
      return ListaW;
    case TCajaDeRol::F:
      return ListaF;
    case TCajaDeRol::Tamano:
      return ListaSize;
    case TCajaDeRol::Rotulo:
      return ListaRotulo;
    case TCajaDeRol::Color:
      return ListaColor;
    case TCajaDeRol::By:
      return ListaBy;
  }
  return ListaVar;
}

void TSelvar::PrepararMostrar() {
  FReEstablecer = false;
  RestituirContenidodeListasOcultas();
  if (myFDatos != lastdata) {
    FReEstablecer = true;
    BtnResetClick();
  }
}

void TSelvar::AlMostrarse() {
  actualizar();
  Fmodificado = Fmodificado || UltimoMetodoInvocante != MetodoInvocanteActual;
  UltimoMetodoInvocante = MetodoInvocanteActual;
  ControlarConsistenciadelaslistas();
  Caja(TCajaDeRol::By).Caption = TextoDe(Texto::ParticionarPor);
  Caja(TCajaDeRol::Rotulo).Caption = TextoDe(Texto::RotuloSoloUna);
  Caja(TCajaDeRol::Color).Caption = TextoDe(Texto::CajaColor);
  ReaplicarFiltro();
}

void TSelvar::actualizar() {
  CursorOcupadoGuard ocupado;
  Fmodificado = false;
  TListaCod* const listas[] = {&ListaVar, &ListaY, &ListaX,    &ListaZ,      &ListaBy,
                               &ListaF,   &ListaW, &ListaSize, &ListaRotulo, &ListaColor};
  std::set<std::string> textos;
  bool rolesVacios = true;
  for (TListaCod* lista : listas) {
    for (const std::string& t : lista->items()) textos.insert(t);
    if (lista != &ListaVar && lista->count() > 0) rolesVacios = false;
  }
  myFDatos = lastdata;
  GruposDeColumnas.clear();
  if (rolesVacios) ListaVar.clear();
  if (!myFDatos) return;
  for (int c = 1; c <= myFDatos->LeerNroCampos(); ++c)
    if (const TColumnaGrilla* columna = myFDatos->LeerColumnas(c))
      GruposDeColumnas.insert(columna->Atributos->grupos.begin(), columna->Atributos->grupos.end());

  for (int c = 0; c <= myFDatos->LeerNroCampos(); ++c) {
    const std::string etiqueta = myFDatos->LeerEtiqueta(c);
    if ((rolesVacios || !textos.contains(etiqueta)) && myFDatos->getvisible(c)) {
      AgregarColumna(ListaVar, c);
      continue;
    }
    // The item keeps its place and role and follows the column to its current index.
    for (TListaCod* lista : listas) {
      const std::vector<std::string> items = lista->items();
      const auto it = std::find(items.begin(), items.end(), etiqueta);
      if (it == items.end()) continue;
      lista->GrabarCodigo(static_cast<int>(it - items.begin()), c);
      break;
    }
  }
}

void TSelvar::BtnResetClick() {
  ListaVar.clear();
  for (int r = 0; r < NumeroDeCajasDeRol; ++r) ListaDe(static_cast<TCajaDeRol>(r)).clear();
  listaClaves.clear();
  ListaClavesRetiradas.clear();
  LongitudClaves.clear();
  if (TGrilla* activa = lastdata) {
    myFDatos = activa;
    for (int c = 0; c <= myFDatos->LeerNroCampos(); ++c)
      if (myFDatos->getvisible(c)) AgregarColumna(ListaVar, c);
  }
  // Emptying the filter field re-applies the filter, which also empties the selection copy,
  // so no item of the old lists can be assigned after the reset.
  TextoDelFiltro.clear();
  ReaplicarFiltro();
  Setmodificado(true);
}

bool TSelvar::BtnOkClick() {
  const std::pair<TCajaDeRol, bool> requeridos[] = {
      {TCajaDeRol::Y, Yoptativa}, {TCajaDeRol::X, XOptativa}, {TCajaDeRol::Z, Zoptativa},
      {TCajaDeRol::W, Woptativa}, {TCajaDeRol::F, Foptativa},
  };
  bool completa = true;
  for (const auto& [rol, optativa] : requeridos) {
    if (!Caja(rol).Visible || optativa || ListaDe(rol).count() > 0) continue;
    Ui().Error(Formatear(Texto::NoExisteSeleccionPara, Caja(rol).Caption));
    completa = false;
  }
  return completa;
}

namespace {
FabricaDeSelectores& Fabrica() {
  static FabricaDeSelectores fabrica;
  return fabrica;
}
}  // namespace

void InstalarFabricaDeSelectores(FabricaDeSelectores fabrica) { Fabrica() = std::move(fabrica); }

TSelvar* CrearSelector(TGrilla& tabla) { return Fabrica() ? Fabrica()(tabla) : nullptr; }

}  // namespace corvana
