// The run of an analysis: the selector, the result header, and the algorithm once for each
// partition under the progress window, ending in at most one error box.
#include <cmath>
#include <memory>

#include "analysis/analysis_form.h"
#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {
constexpr int AlturaDeCajaXZ = 91;
}

void TOperGen::ConfigurarSelector() {
  TSelvar& s = *FSelector;
  for (TCajaDeRol rol : {TCajaDeRol::Y, TCajaDeRol::X, TCajaDeRol::Z, TCajaDeRol::W, TCajaDeRol::F})
    s.Caja(rol).Visible = false;
  TPropiedadesDeCaja& x = s.Caja(TCajaDeRol::X);
  TPropiedadesDeCaja& z = s.Caja(TCajaDeRol::Z);
  x.Height = AlturaDeCajaXZ;
  z.Height = AlturaDeCajaXZ;
  const std::string ylabel = GetYlabel();
  const std::string xlabel = getXlabel();
  const std::string zlabel = getZlabel();
  // A lone X or Z box takes two thirds of the other's height.
  if (!xlabel.empty() && zlabel.empty())
    x.Height += static_cast<int>(std::nearbyint(z.Height * 2.0 / 3.0));
  if (!zlabel.empty() && xlabel.empty())
    z.Height += static_cast<int>(std::nearbyint(x.Height * 2.0 / 3.0));

  const std::pair<TCajaDeRol, std::string> titulos[] = {
      {TCajaDeRol::Y, ylabel},        {TCajaDeRol::X, xlabel},
      {TCajaDeRol::Z, zlabel},        {TCajaDeRol::F, getFlabel()},
      {TCajaDeRol::W, GetPlabel()},   {TCajaDeRol::Tamano, GetSlabel()},
      {TCajaDeRol::Rotulo, LLabel()}, {TCajaDeRol::Color, CLabel()},
  };
  for (const auto& [rol, titulo] : titulos) {
    s.Caja(rol).Caption = titulo;
    s.Caja(rol).Visible = !titulo.empty();
  }

  s.MetodoInvocanteActual = MethodNickName;
  const TopcionesSelector& o = OpcionesSelector;
  s.XOptativa = o.Contiene(TOpSel::Xoptativas);
  s.Yoptativa = o.Contiene(TOpSel::Yoptativas);
  s.Zoptativa = o.Contiene(TOpSel::Zoptativas);
  s.YaceptaClasificatorias = o.Contiene(TOpSel::YaceptaClasificatorias);
  s.YAceptaFechas = o.Contiene(TOpSel::YAceptaFechas);
  s.ZaceptaClasificatorias = o.Contiene(TOpSel::ZaceptaClasificatorias);
  s.FaceptaClasificatorias = o.Contiene(TOpSel::FaceptaClasificatorias);
  s.Foptativa = o.Contiene(TOpSel::Foptativas);
  s.Woptativa = o.Contiene(TOpSel::Woptativas);
  s.YSoloAceptaClasificatorias = o.Contiene(TOpSel::YSoloAceptaClasificatorias);
  s.XorZ = o.Contiene(TOpSel::XorZ);
  s.WaceptaClasificatorias = o.Contiene(TOpSel::WaceptaClasificatorias);
  s.Caption = MethodTitle;
}

void TOperGen::LlamarAlgoritmo(const std::string& mensajeInesperado) {
  try {
    if (Algoritmo) Algoritmo(*this);
    if (Estado == 1) Error = true;
  } catch (...) {
    Error = true;
    ErrorMessage = mensajeInesperado;
  }
}

bool TOperGen::Ejecutar() {
  const std::string inesperado(TextoDe(Texto::ErrorInespecifico));
  Error = false;
  // A run starts afresh: a state or message left by an earlier run (a cancelled dialog)
  // must not silence or replace this run's own report.
  Estado = 0;
  ErrorMessage.clear();
  if (Resultado)
    Resultado->Clear();
  else
    Resultado = std::make_unique<TResultado>();
  AlgoritmoEjecutado = false;
  ResultadosInicializados = false;

  bool cursorOcupado = false;
  if (!FSelector) {
    try {
      Iniciar();
      LlamarAlgoritmo(inesperado);
    } catch (...) {
      Error = true;
      ErrorMessage = inesperado;
    }
  } else {
    ConfigurarSelector();
    FSelector->RestituirContenidodeListasOcultas();
    if (FSelector->Mostrar() != TSelvar::ResultadoAceptar) return false;
    std::unique_ptr<TBarradeProgreso> progreso;
    try {
      Iniciar();
      Ui().CursorOcupado(true);
      cursorOcupado = true;
      if (Claves.empty()) {
        SeleccionarRegistros();
        Error = false;
        if (RegistrosDe.Count() == 0) {
          Error = true;
          ErrorMessage = TextoDe(Texto::NoHayDatosDisponibles);
        } else {
          LlamarAlgoritmo(inesperado);
        }
      } else {
        const int k = static_cast<int>(Claves.size());
        progreso = std::make_unique<TBarradeProgreso>();
        progreso->setmax(k);
        IndexarParticiones();
        for (int i = 1; i <= k && !Error; ++i) {
          const std::string clave = Claves[static_cast<std::size_t>(i - 1)];
          GrabarClaveActiva(clave);
          SeleccionarRegistros();
          if (RegistrosDe.Count() == 0) continue;  // an empty partition is skipped silently
          progreso->setCaption(Formatear("%s : %s%s (%d/%d)", TextoDe(Texto::ProcesandoParticion),
                                         GetEncabezamientoClaveActiva(), clave, i, k));
          progreso->Show();
          LlamarAlgoritmo(inesperado);
          progreso->next();
        }
      }
    } catch (...) {
      Error = true;
      ErrorMessage = inesperado;
    }
    OlvidarParticiones();
    if (progreso) progreso->cerrar();
  }

  // The progress window is gone by now, so the box is the last thing the run shows.
  if (Error && Estado == 0 && !ErrorMessage.empty()) Ui().Error(ErrorMessage);
  if (cursorOcupado) Ui().CursorOcupado(false);
  AlgoritmoEjecutado = false;
  return !Error;
}

void TOperGen::Iniciar() {
  if (Owner) {
    Owner->HabilitarAyuda(!HelpJump.empty() || !FHelpURL.empty() || !FHelpPDF.empty());
    if (!MethodTitle.empty()) {
      try {
        Owner->PresentarComoDialogo(MethodTitle);
      } catch (...) {
        // The caption and placement are cosmetic; the run goes on without them.
      }
    }
  }
  limpiarlistas();
  ListaAux.clear();
  Claves.clear();
  FCategorias.clear();
  LongitudClaves.clear();
  ListaZVecorMedias.dim(0);
  FClaveActiva.clear();
  if (FSelector) CopiarRolesDelSelector();
  if (!ResultadosInicializados) InitResults();
}

void TOperGen::CopiarRolesDelSelector() {
  TSelvar& s = *FSelector;
  const std::pair<const TListaCod*, ListaDeRol*> roles[] = {
      {&s.ListaY, &ListaY},     {&s.ListaX, &ListaX},      {&s.ListaZ, &ListaZ},
      {&s.ListaW, &ListaW},     {&s.ListaF, &ListaF},      {&s.ListaSize, &ListaS},
      {&s.ListaColor, &ListaC}, {&s.ListaRotulo, &ListaL}, {&s.ListaBy, &ListaB},
  };
  for (const auto& [origen, destino] : roles) {
    const bool clasificacion = destino == &ListaX;
    for (int i = 0; i < origen->count(); ++i) {
      auto indice = std::make_unique<TIndiceColumna>(
          clasificacion ? std::make_unique<std::vector<std::string>>() : nullptr);
      indice->Setvalue(origen->LeerCodigo(i));
      destino->Add(origen->LeerDescripcion(i), std::move(indice));
    }
  }
  Claves = s.listaClaves.items();
  LongitudClaves = s.LongitudClaves;
}

void TOperGen::InitResults() {
  TResultado& r = *Resultado;
  r.Title(MethodTitle);
  if (!FCitation_Author.empty())
    r.SubTitle(Formatear("%s:%s%s(%s)%s%s%s%s%s%s%s%s", TextoDe(Texto::Referencia), "\t",
                         FCitation_Author, FCitation_Year, "\r", "\t", "\t", FCitation_Title, "\r",
                         "\t", "\t", FCitation_Reference));
  const std::pair<IdTexto, const std::string*> datos[] = {
      {Texto::Autores, &FAuthorsNames},
      {Texto::EnviarCorrespondencia, &FCorrespondingAuthor},
      {Texto::UltimaActualizacion, &FLastUpdate},
  };
  for (const auto& [rotulo, valor] : datos)
    if (!valor->empty()) r.SubTitle(Formatear("%s: %s", TextoDe(rotulo), *valor));
  r.SubTitle("");
  ResultadosInicializados = true;
}

}  // namespace corvana
