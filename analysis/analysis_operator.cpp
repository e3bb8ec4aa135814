#include "analysis/analysis_operator.h"

#include <array>
#include <utility>

#include "analysis/analysis_form.h"
#include "analysis/variable_selector.h"
#include "core/platform/internet.h"
#include "core/services/help_documents.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

TOperGen::TOperGen(FormularioDeAnalisis* owner)
    : MethodTitle(TextoDe(Texto::SinTitulo)),
      Owner(owner),
      Resultado(std::make_unique<TResultado>()) {
  if (Owner) Owner->Preparar([this] { activarayuda(); });
}

TOperGen::~TOperGen() = default;

std::vector<ListaDeRol*> TOperGen::ListasDeRol() {
  return {&ListaY, &ListaX, &ListaZ, &ListaW, &ListaF, &ListaS, &ListaC, &ListaL, &ListaB};
}

void TOperGen::limpiarlistas() {
  for (ListaDeRol* lista : ListasDeRol()) lista->Clear();
}

namespace {

bool IgualesSinMayusculasAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto mayuscula = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (mayuscula(a[i]) != mayuscula(b[i])) return false;
  }
  return true;
}

struct Traduccion {
  const char* guardado;
  IdTexto mostrado;
};

// The captions that dialogs store, fixed, and the resource texts shown in their place.
constexpr std::array<Traduccion, 16> TraduccionesDeTitulos{{
    {"Criterios de clasificación (optativa)", Texto::CriteriosDeClasificacionOptativa},
    {"Criterios de clasificación", Texto::CriteriosDeClasificacion},
    {"Criterios de agrupamiento", Texto::CriteriosDeAgrupamiento},
    {"Criterio de agrupamiento (optativo)", Texto::CriteriosDeClasificacionOptativa},
    {"Variables en el grupo 1", Texto::VariablesEnElGrupoI},
    {"Variables en el grupo 2", Texto::VariablesEnElGrupoII},
    {"Variables de clasificación", Texto::VariablesDeClasificacion},
    {"Variables dependientes", Texto::VariablesDependientes},
    {"Variable dependiente", Texto::VariableDependiente},
    {"Variables regresoras", Texto::Regresoras},
    {"Variables independientes", Texto::VariablesIndependientes},
    {"Variables a graficar", Texto::VariablesAGraficar},
    {"Clases (sectores de la torta)", Texto::ClasesSectoresDeLaTorta},
    {"Perfiles (optativa)", Texto::PerfilesOptativa},
    {"Eje X", Texto::EjeX},
    {"Eje Y", Texto::EjeY},
}};

std::string Traducir(const std::string& titulo) {
  for (const Traduccion& t : TraduccionesDeTitulos)
    if (IgualesSinMayusculasAscii(titulo, t.guardado)) return std::string(TextoDe(t.mostrado));
  return titulo;
}

}  // namespace

std::string TOperGen::GetYlabel() const { return Traducir(FYLabel); }
std::string TOperGen::getXlabel() const { return Traducir(FXLabel); }
std::string TOperGen::getZlabel() const { return Traducir(FZLabel); }

void TOperGen::Setnumerodeselector(int n) {
  Fnumerodeselector = n;
  if (!FDatos) return;  // no table, no selector to take
  switch (n) {
    case 1: {
      auto* analisis = dynamic_cast<TSelvar*>(FDatos->MiPSelvar);
      cambioselector = FSelector != analisis;
      FSelector = analisis;
      break;
    }
    case 2:
      if (!FDatos->MiGSelvar) FDatos->MiGSelvar = CrearSelector(*FDatos);
      FSelector = dynamic_cast<TSelvar*>(FDatos->MiGSelvar);
      break;
    case 3:
      if (!FDatos->MiDSelvar) FDatos->MiDSelvar = CrearSelector(*FDatos);
      FSelector = dynamic_cast<TSelvar*>(FDatos->MiDSelvar);
      break;
    default:
      break;
  }
}

void TOperGen::activarayuda() {
  if (!FHelpURL.empty() && isInternetConnected())
    AbrirHelp(FHelpURL);
  else if (!FHelpPDF.empty())
    AbrirHelp(FHelpPDF);
  else if (!HelpJump.empty())
    AbrirHelp(HelpJump);
}

void TOperGen::Assign(const TOperGen& fuente) {
  if (&fuente == this) return;
  FDatos = fuente.FDatos;
  FSelector = fuente.FSelector;
  Estado = fuente.Estado;
  FClaveActiva = fuente.FClaveActiva;
  AlgoritmoEjecutado = fuente.AlgoritmoEjecutado;
  Algoritmo = fuente.Algoritmo;
  Encabezamientos = fuente.Encabezamientos;
  MethodNickName = fuente.MethodNickName;
  MethodTitle = fuente.MethodTitle;
  FAuthorsNames = fuente.FAuthorsNames;
  FCorrespondingAuthor = fuente.FCorrespondingAuthor;
  FCitation = fuente.FCitation;
  FLastUpdate = fuente.FLastUpdate;
  FTestData = fuente.FTestData;
  FHelpURL = fuente.FHelpURL;
  FHelpPDF = fuente.FHelpPDF;
  const std::array<std::pair<ListaDeRol*, const ListaDeRol*>, 9> roles{{
      {&ListaY, &fuente.ListaY},
      {&ListaX, &fuente.ListaX},
      {&ListaZ, &fuente.ListaZ},
      {&ListaW, &fuente.ListaW},
      {&ListaF, &fuente.ListaF},
      {&ListaS, &fuente.ListaS},
      {&ListaC, &fuente.ListaC},
      {&ListaL, &fuente.ListaL},
      {&ListaB, &fuente.ListaB},
  }};
  for (const auto& [destino, origen] : roles) CopiarListaDeRol(*origen, *destino);
  Claves = fuente.Claves;
  ListaTratamientos.assignar(fuente.ListaTratamientos);
  ListaColores = fuente.ListaColores;
  LongitudClaves = fuente.LongitudClaves;
  ListaAux = fuente.ListaAux;
  fuente.RegistrosDe.CopiarEn(RegistrosDe);
  FCategorias = fuente.FCategorias;
  GraphicMethod = fuente.GraphicMethod;
}

}  // namespace corvana
