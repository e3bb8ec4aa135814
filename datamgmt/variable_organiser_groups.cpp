// The group rules of the variable organiser: the group names live in the columns' group
// labels, so the list of groups is always what the columns hold.
#include <algorithm>
#include <set>

#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/variable_organiser.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

std::vector<std::string>& GruposDeLaColumna(TGrilla& t, int i) {
  return t.LeerColumnas(i + 1)->Atributos->grupos;
}

bool ContieneGrupo(const std::vector<std::string>& grupos, const std::string& nombre) {
  return std::find(grupos.begin(), grupos.end(), nombre) != grupos.end();
}

// "%s %d" of the name and the first number from `desde` up whose name is not a group.
std::string PrimerNombreDeGrupoLibre(const std::vector<std::string>& grupos,
                                     const std::string& nombre, int desde) {
  for (int n = desde;; ++n) {
    std::string candidato = Formatear(Texto::OrgNombreNumerado, nombre, n);
    if (!ContieneGrupo(grupos, candidato)) return candidato;
  }
}

}  // namespace

std::vector<std::string> OrganizadorDeVariables::Grupos() const {
  std::set<std::string> nombres;
  for (int i = 0; i < Count(); ++i)
    for (const std::string& g : GruposDe(i)) nombres.insert(g);
  return {nombres.begin(), nombres.end()};
}

const std::vector<std::string>& OrganizadorDeVariables::GruposDe(int i) const {
  return tabla_->LeerColumnas(i + 1)->Atributos->grupos;
}

std::string OrganizadorDeVariables::NombreDeGrupoPropuesto() const {
  const std::vector<std::string> grupos = Grupos();
  return PrimerNombreDeGrupoLibre(grupos, std::string(TextoDe(Texto::OrgGrupo)),
                                  static_cast<int>(grupos.size()) + 1);
}

std::string OrganizadorDeVariables::NombreDeGrupoNuevo(const std::string& ingresado) const {
  const std::vector<std::string> grupos = Grupos();
  return ContieneGrupo(grupos, ingresado) ? PrimerNombreDeGrupoLibre(grupos, ingresado, 1)
                                          : ingresado;
}

void OrganizadorDeVariables::AgruparSeleccion(const std::string& nombre, TColor color) {
  Deshabilitar();
  if (!tabla_) return;
  for (const int i : IndicesSeleccionados()) {
    std::vector<std::string>& grupos = GruposDeLaColumna(*tabla_, i);
    if (!ContieneGrupo(grupos, nombre)) grupos.push_back(nombre);
    tabla_->LeerColumnas(i + 1)->Atributos->color = color;
  }
  tabla_->SetEditada(true);
  tabla_->Repaint();
}

void OrganizadorDeVariables::AsignarAlGrupo(const std::string& nombre) {
  Deshabilitar();
  if (!tabla_) return;
  for (const int i : IndicesSeleccionados()) {
    std::vector<std::string>& grupos = GruposDeLaColumna(*tabla_, i);
    if (!ContieneGrupo(grupos, nombre)) grupos.push_back(nombre);
  }
  tabla_->SetEditada(true);
}

void OrganizadorDeVariables::DesagruparSeleccion() {
  Deshabilitar();
  if (!tabla_) return;
  for (const int i : IndicesSeleccionados()) GruposDeLaColumna(*tabla_, i).clear();
  tabla_->SetEditada(true);
}

bool OrganizadorDeVariables::RenombrarGrupo(const std::string& viejo, const std::string& nuevo) {
  Deshabilitar();
  const std::string nombre = PrimerosCaracteres(RecortarBlancos(nuevo), LongitudMaximaDeGrupo);
  if (!tabla_ || nombre.empty() || nombre == viejo) return false;
  for (int i = 0; i < Count(); ++i) {
    std::vector<std::string>& grupos = GruposDeLaColumna(*tabla_, i);
    const auto g = std::find(grupos.begin(), grupos.end(), viejo);
    if (g == grupos.end()) continue;
    // A column that holds the new name already keeps it once.
    if (ContieneGrupo(grupos, nombre))
      grupos.erase(g);
    else
      *g = nombre;
  }
  tabla_->SetEditada(true);
  return true;
}

void OrganizadorDeVariables::EliminarNombreDeGrupo(const std::string& nombre) {
  Deshabilitar();
  if (!tabla_) return;
  for (int i = 0; i < Count(); ++i) {
    std::vector<std::string>& grupos = GruposDeLaColumna(*tabla_, i);
    const auto g = std::find(grupos.begin(), grupos.end(), nombre);
    if (g == grupos.end()) continue;
    grupos.erase(g);
    ItemEditable(i).seleccionado = false;
  }
  tabla_->SetEditada(true);
}

int OrganizadorDeVariables::SeleccionarGrupo(const std::string& nombre) {
  for (int i = 0; i < Count(); ++i)
    ItemEditable(i).seleccionado = ContieneGrupo(GruposDe(i), nombre);
  return Seleccionados();
}

}  // namespace corvana
