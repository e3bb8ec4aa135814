// The main window's file commands: tables in data windows, opening by type, the open
// dialog, dropped files, recent files, the hand-over of a second run and the other items of
// the File, Graphs and Help menus.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>

#include "core/platform/file_system.h"
#include "core/platform/instance_handover.h"
#include "core/platform/text_file.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "r/console/ui/r_data_set_dialog.h"
#include "shell/file_kinds.h"
#include "shell/recent_files.h"
#include "shell/ui/main_window.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

std::string CarpetaDe(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of('/');
  return barra == std::string::npos ? std::string() : archivo.substr(0, barra + 1);
}

std::string SinCarpeta(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of('/');
  return barra == std::string::npos ? archivo : archivo.substr(barra + 1);
}

// A file dialog in Qt's own mode: its filters match without regard to letter case.
void PrepararDialogo(QFileDialog& dialogo, const QString& titulo, const std::string& carpeta) {
  dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
  dialogo.setWindowTitle(titulo);
  dialogo.setSizeGripEnabled(true);
  if (!carpeta.empty()) dialogo.setDirectory(QDesdeUtf8(carpeta));
}

std::optional<std::vector<std::string>> EjecutarDialogo(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> archivos;
  for (const QString& f : dialogo.selectedFiles()) archivos.push_back(Utf8DesdeQ(f));
  return archivos;
}

}  // namespace

void TCorvaMainForm::AbrirTabla(const std::optional<std::string>& archivo) {
  std::string nombre = archivo.value_or(std::string());
  NormalizarHijasMaximizadas();
  FCarpetaDeApertura = CarpetaDe(nombre);
  const bool nueva = nombre.empty();
  // A new table never matches an older one: two new tables share the name "Nueva tabla".
  VentanaDeDatos* abierta = nullptr;
  if (!nueva)
    for (VentanaHija* h : Hijas())
      if (auto* d = dynamic_cast<VentanaDeDatos*>(h); d && d->GetFileName() == nombre) abierta = d;
  if (abierta) {
    Datos = abierta;
    MostrarHija(abierta);
    abierta->ActualizarBarraEstado();
    HabilitarItemsDeTabla(true);
    return;
  }
  const auto& fabrica = RegistroDeVentanas().crearVentanaDeDatos;
  std::unique_ptr<VentanaDeDatos> ventana = fabrica ? fabrica() : nullptr;
  if (nueva) nombre = std::string(TextoDe(Texto::ItemNuevaTabla));
  if (!ventana) {
    Ui().Error(Formatear(TextoDe(Texto::TablaNoPudoAbrirse), nombre));
    return;
  }
  VentanaDeDatos* datos = ventana.get();
  // A table that cannot be read leaves the active table as it was.
  VentanaDeDatos* anterior = Datos;
  Datos = datos;
  QMdiSubWindow* sub = AgregarHija(std::move(ventana));
  datos->SetFileName(nombre);
  const int resultado = datos->AbrirTabla(datos->GetFileName());
  if (resultado == 1) {
    sub->move(0, 0);
    sub->showNormal();
    FArea->setActiveSubWindow(sub);
    datos->FormActivate();
    if (TGrilla* tabla = datos->LaTabla()) {
      tabla->SetBarraHerramientasVisible(true);
      tabla->SetEditada(datos->TablaImportadaONueva());
      if (nueva) tabla->AjustarAnchoColumnas();
    }
    HabilitarItemsDeTabla(true);
    return;
  }
  // Not opened: the window goes without a save question.
  const std::string motivo = datos->MotivoDelFallo();
  if (TGrilla* tabla = datos->LaTabla()) tabla->SetEditada(false);
  datos->ConsultarCierre();
  LiberarHija(datos);
  // Closing the unread window reset the caption and the active table: the table that was
  // active before is so again.
  for (VentanaHija* h : Hijas())
    if (h == anterior) {
      Datos = anterior;
      anterior->FormActivate();
    }
  // The message names the file and, when the reader said, what is wrong in it.
  if (resultado == 3)
    Ui().Error(Formatear(TextoDe(Texto::TablaNoPudoAbrirse), nombre) +
               (motivo.empty() ? std::string() : "\n" + motivo));
}

void TCorvaMainForm::abrirtablapordobleclic(const std::string& archivo) {
  if (archivo.empty()) return;
  CursorOcupadoGuard ocupado;
  const std::string nombre = ShortToLongFileName(archivo);
  const RegistroDeLaVentanaPrincipal& registro = RegistroDeVentanas();
  switch (DestinoPorTipo(nombre)) {
    case DestinoDeArchivo::Grafico:
      if (auto* g = CrearVentanaGrafica()) g->CargarArchivo(nombre);
      break;
    case DestinoDeArchivo::Resultados:
      VerificarOutputForm();
      if (auto* salida = VentanaDeSalida()) {
        salida->Cargar(nombre);
        salida->TabSetClick();
        MostrarHija(salida);
      }
      break;
    case DestinoDeArchivo::ScriptR:
      if (auto* r = CrearSiFalta<VentanaR>(registro.crearVentanaR)) {
        r->CargarPrograma(nombre);
        MostrarHija(r);
      }
      break;
    case DestinoDeArchivo::EspacioDeTrabajoR:
      if (auto* r = CrearSiFalta<VentanaR>(registro.crearVentanaR)) {
        r->cargarEspacioDeTrabajo(nombre);
        MostrarHija(r);
      }
      break;
    case DestinoDeArchivo::Tabla:
      AbrirTabla(nombre);
      break;
    case DestinoDeArchivo::Ninguno:
      break;
  }
}

void TCorvaMainForm::AbrirDialogo() {
  if (FAccionAbrir->data().toInt() == 1)
    FCarpetaDeApertura = DefaultPath + std::string(TextoDe(Texto::CarpetaDatosDePrueba));
  FAccionAbrir->setData(0);
  QFileDialog dialogo(this);
  dialogo.setObjectName(QStringLiteral("OpenDialog1"));
  PrepararDialogo(dialogo, QTexto(Texto::ItemAbrir), FCarpetaDeApertura);
  dialogo.setFileMode(QFileDialog::ExistingFiles);
  QStringList filtros;
  for (const std::string& f : FiltrosDeApertura()) filtros << QDesdeUtf8(FiltroParaDialogo(f));
  dialogo.setNameFilters(filtros);
  const auto elegidos =
      ejecutarDialogoAbrir ? ejecutarDialogoAbrir(dialogo) : EjecutarDialogo(dialogo);
  if (elegidos) AbrirArchivosElegidos(*elegidos);
}

void TCorvaMainForm::AbrirArchivosElegidos(const std::vector<std::string>& archivos) {
  const RegistroDeLaVentanaPrincipal& registro = RegistroDeVentanas();
  for (const std::string& elegido : archivos) {
    const std::string nombre = eliminardoblebarra(elegido);
    switch (DestinoEnDialogoAbrir(nombre)) {
      case DestinoDeArchivo::Tabla:
        AbrirTabla(nombre);
        break;
      case DestinoDeArchivo::Grafico:
        if (auto* g = CrearVentanaGrafica()) g->AbrirGrafico(nombre);
        break;
      case DestinoDeArchivo::Resultados:
        VerificarOutputForm();
        if (auto* salida = VentanaDeSalida()) salida->ActionCargarResultados(nombre);
        break;
      case DestinoDeArchivo::ScriptR:
        if (auto* r = CrearSiFalta<VentanaR>(registro.crearVentanaR)) {
          r->CargarPrograma(nombre);
          MostrarHija(r);
        }
        break;
      default:  // not a kind the dialog offers
        break;
    }
  }
}

void TCorvaMainForm::AbrirArchivosSoltados(const std::vector<std::string>& archivos) {
  for (const std::string& archivo : archivos) AbrirTabla(archivo);
}

void TCorvaMainForm::dragEnterEvent(QDragEnterEvent* evento) {
  if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void TCorvaMainForm::dropEvent(QDropEvent* evento) {
  std::vector<std::string> archivos;
  for (const QUrl& url : evento->mimeData()->urls())
    if (url.isLocalFile()) archivos.push_back(Utf8DesdeQ(url.toLocalFile()));
  evento->acceptProposedAction();
  AbrirArchivosSoltados(archivos);
}

// --- Recent files.

void TCorvaMainForm::ActualizarListadeArchivosUsados() {
  // Entries left from an earlier listing go first, so the list is never doubled.
  const QList<QAction*> acciones = FMenuArchivo->actions();
  for (qsizetype i = PuntoDeInsersionListaArchivo; i < acciones.size(); ++i) {
    FMenuArchivo->removeAction(acciones[i]);
    acciones[i]->deleteLater();
  }
  const int n = std::min(static_cast<int>(FUltimosArchivosAbiertos.size()) - 1,
                         MaximoDeArchivosRecientes - 1);
  for (int i = 0; i <= n; ++i) {
    QString titulo = QDesdeUtf8(SinCarpeta(FUltimosArchivosAbiertos[static_cast<std::size_t>(i)]));
    QAction* item = FMenuArchivo->addAction(titulo.replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setObjectName(QStringLiteral("ItemReciente%1").arg(i));
    item->setData(i);
    connect(item, &QAction::triggered, this, [this, i] { OnClickAbrirArchivo(i); });
  }
}

void TCorvaMainForm::OnClickAbrirArchivo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(FUltimosArchivosAbiertos.size())) return;
  const std::string archivo = FUltimosArchivosAbiertos[static_cast<std::size_t>(indice)];
  if (fs::Existe(archivo)) {
    AbrirTabla(archivo);
    return;
  }
  Ui().Informacion(Formatear(TextoDe(Texto::TablaNoSeEncuentra), archivo));
  AbrirDialogo();
}

// --- The hand-over of a second run.

void TCorvaMainForm::RecibirEntrega(int marca) {
  std::string archivo;
  if (marca == MarcaDeArchivoEntregado) {
    // Only the first line is read: the file names one file, and nothing else is taken from it.
    if (const auto entrega = LeerArchivoDeTexto(ArchivoDeEntrega());
        entrega && !entrega->lineas.empty())
      archivo = Utf8DesdeQ(QDir::toNativeSeparators(QDesdeUtf8(LongFileName(entrega->lineas[0]))));
  }
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  abrirtablapordobleclic(archivo);
}

// --- Other file commands.

void TCorvaMainForm::NuevaTabla() { AbrirTabla(std::nullopt); }

void TCorvaMainForm::AbrirDatosDePrueba() {
  FAccionAbrir->setData(1);
  AbrirDialogo();
}

void TCorvaMainForm::itemAbrirRDataSetClick() {
  if (R_present) MostrarImportadorDeDataSetsDeR();
}

void TCorvaMainForm::GuardarTabla() {
  if (Datos && Datos->LaTabla()) Datos->GuardarTabla();
}

void TCorvaMainForm::GuardarTablaComo() {
  if (Datos && Datos->LaTabla()) Datos->GuardarTablaComo();
}

void TCorvaMainForm::CerrarTablaClick() {
  if (auto* datos = dynamic_cast<VentanaDeDatos*>(HijaActiva())) {
    Datos = datos;
    if (datos->ConsultarCierreSinOmitir()) LiberarHija(datos);
  }
  if (FHijas.empty()) HabilitarItemsDeTabla(false);
}

void TCorvaMainForm::AbrirGrafico() {
  if (auto* g = CrearVentanaGrafica()) g->ItemCargarClick();
}

void TCorvaMainForm::GuardarGrafico() {
  if (VentanaDeGraficos* g = VentanaGrafica()) g->Guardar();
}

void TCorvaMainForm::GuardarGraficoComo() {
  if (VentanaDeGraficos* g = VentanaGrafica()) g->GuardarComo();
}

void TCorvaMainForm::LeerArchivoDeMicromatrices(bool mev) {
  PedidoDeArchivo pedido;
  pedido.titulo =
      std::string(TextoDe(mev ? Texto::ItemLeerArchivosMEV : Texto::ItemLeerArchivosGAL));
  pedido.filtro =
      FiltroParaDialogo(std::string(TextoDe(mev ? Texto::FiltroMEV : Texto::FiltroGAL)));
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  if (!archivo) return;
  AbrirTabla(std::nullopt);
  const auto& lector =
      mev ? RegistroDeVentanas().LeerArchivosMEV : RegistroDeVentanas().LeerArchivosGAL;
  if (Datos && Datos->LaTabla() && lector) lector(*archivo, *Datos->LaTabla());
}

void TCorvaMainForm::ConvertirTablas() {
  if (RegistroDeVentanas().mostrarConvertidorDeTablas)
    RegistroDeVentanas().mostrarConvertidorDeTablas(this);
}

void TCorvaMainForm::AbrirCarpetaTemporal() {
  PedidoDeArchivo pedido;
  pedido.titulo = std::string(TextoDe(Texto::ItemTempDir));
  pedido.carpeta = RUTATEMPORAL;
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  if (!archivo) return;
  const QString nombre = QDesdeUtf8(*archivo).trimmed();
  if (!nombre.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(nombre));
}

}  // namespace corvana
