// TCorvaMainForm: the program's multiple-document main window. It owns the menus, the
// bottom bar and every child window (data windows, the output, graph and R windows), opens
// files by their type, keeps the recent-files list, and runs the second half of start-up
// at its first showing and the shut-down when it closes.
#pragma once

#include <QtWidgets/QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/main_window_link.h"
#include "core/resource_strings.h"
#include "data/main_window_services.h"
#include "shell/child_windows.h"
#include "shell/ui/launch_host.h"
#include "shell/ui/menu_state.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;

namespace corvana {

class ReceptorDeEntrega;
class TFatExpression;

class TCorvaMainForm : public QMainWindow,
                       public ServiciosDeVentanaPrincipal,
                       public EnlaceConVentanaPrincipal,
                       public AnfitrionDeAnalisis {
  Q_OBJECT

 public:
  // `parametro` is the file given on the command line (empty when none).
  explicit TCorvaMainForm(const std::string& parametro = {}, QWidget* parent = nullptr);
  ~TCorvaMainForm() override;

  // --- What the data layer asks of the main window.
  void FijarTitulo(const std::string& titulo) override;
  std::vector<std::string>& TablasAbiertas() override { return FTablasAbiertas; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return FUltimosArchivosAbiertos; }
  QMenu* MenuArchivo() override { return FMenuArchivo; }
  void EscribirEnEdit1(const std::string& texto) override;
  QSize TamanioDeVentana() const override { return size(); }
  // A data window for the file (a new table without a name); an open one is brought forward.
  void AbrirTabla(const std::optional<std::string>& archivo) override;
  void ActualizarListadeArchivosUsados() override;
  // Moves Ctrl+R to the command being run (a menu item or an action of the action list)
  // and stores it in the active table's MiLastMenu.
  void ActualizarLastMenu(QAction* item) override;
  void ApplicationEvents1Deactivate() override;
  // Opens a file of any supported kind in the window its extension calls for.
  void abrirtablapordobleclic(const std::string& archivo) override;
  // The data windows' tables in the MDI area's stacking order, back to front.
  std::vector<TablaDeVentana*> VentanasDeDatos() override;
  // The File menu's "Abrir" command.
  void ActionAbrirTabla() override { AbrirDialogo(); }

  // --- What the analysis frame asks of the main window.
  void AgregarResultado(std::unique_ptr<TResultado>& resultado, const std::string& apodo) override;
  double FechaDeLaVersion() const override;
  TFatExpression* EvaluadorDeFormulas() override { return Evaluadordeformulas.get(); }

  // --- What the launch of analyses asks of the main window.
  void ActivarGraficos() override;
  void EscribirCopiaPendiente() override { ApplicationEvents1Deactivate(); }
  void EjecutarComandoPorNombre(const std::string& nombre) override;

  // --- Menu state.
  // The program's state as the pull-down rules read it.
  EstadoDeMenus EstadoActual() const;
  // The update rules of the actions that depend on R and on the active table; `conR` also
  // runs the workspace test for estimated models, which asks R once per object.
  void ActualizarAcciones(bool conR);

  // --- Child windows.
  // Creates the output window when it does not exist.
  void VerificarOutputForm();
  VentanaDeResultadosHija* VentanaDeSalida() const;
  VentanaDeGraficos* VentanaGrafica() const;
  // The graph window, made when it does not exist yet together with the graph tools window,
  // which starts minimised behind it; none when the registry makes no graph window.
  VentanaDeGraficos* CrearVentanaGrafica();
  VentanaR* VentanaDeR() const;
  // The active child and its tag; nothing (and TagVentanaPrincipal) without one.
  VentanaHija* HijaActiva() const;
  int TagActivo() const;
  // The children in creation order.
  std::vector<VentanaHija*> Hijas() const;
  QMdiArea* AreaMDI() const { return FArea; }

  // --- File commands.
  void CerrarTablaClick();
  // Opens the files chosen in the table-open dialog, by extension; others are skipped.
  void AbrirArchivosElegidos(const std::vector<std::string>& archivos);
  // Opens dropped files, each as a table.
  void AbrirArchivosSoltados(const std::vector<std::string>& archivos);
  // The recent-file item with this index.
  void OnClickAbrirArchivo(int indice);
  // The single-instance hand-over: with the marker 255 opens the file the hand-over file names.
  void RecibirEntrega(int marca);

  // --- Edit commands on the active child.
  void Cortar();
  void Copiar();
  void Pegar();
  void CopiarConNombres();
  void PegarConNombres();
  void Deshacer();
  void SeleccionarTodo();
  void Imprimir();

  // Fields of the window.
  VentanaDeDatos* Datos = nullptr;  // the data window last opened, focused or closed here
  bool FUnaVez = true;              // until the first showing has run
  std::unique_ptr<TFatExpression> Evaluadordeformulas;

  // Runs the table-open dialog; returns the chosen files, nothing when cancelled. Tests
  // replace it to answer in place of the user.
  std::function<std::optional<std::vector<std::string>>(QFileDialog&)> ejecutarDialogoAbrir;
  // When set, the start screen lasts this long whatever the argument (tests shorten it).
  static inline std::optional<int> DuracionDePantallaInicialFija;
  // How long the start screen stays: 1000 ms with a file argument, 3200 ms without.
  static int DuracionDePantallaInicial(bool conArchivo);

 protected:
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Hija {
    std::unique_ptr<VentanaHija> ventana;
    QMdiSubWindow* sub = nullptr;
  };

  void CrearMenus();
  void ConectarComandos();
  // The click of any item of the main menu: the window's own command, else the handler
  // registered for it; title items tell the user to choose below them.
  void EjecutarComando(QAction* item);
  void MenuAbierto(QMenu* menu);
  // The data window of the active table becomes Datos.
  void TomarDatosDeLaTablaActiva();
  void CrearBarraInferior();

  void PrimeraPresentacion();
  void MostrarPantallaInicial(bool conArchivo);
  void DetectarR();
  void CargarArchivosRecientes();
  void AgregarMenusDeR();
  void EscribirPanelDeEstado();

  // Places a child in the MDI area and takes it over.
  QMdiSubWindow* AgregarHija(std::unique_ptr<VentanaHija> ventana);
  void AgregarHijaVisible(std::unique_ptr<VentanaHija> ventana);
  // Destroys a child and its subwindow.
  void LiberarHija(VentanaHija* ventana);
  Hija* BuscarHija(const VentanaHija* ventana);
  Hija* BuscarHija(const QMdiSubWindow* sub);
  template <class T>
  T* PrimeraDe() const;
  void MostrarHija(VentanaHija* ventana);
  void HijaActivada(QMdiSubWindow* sub);
  void CombinarMenus(VentanaHija* ventana);
  // The menu bar's "[R]" item, which the R window's menu replaces; none before R answers.
  QAction* ItemDelMenuR() const;
  void NormalizarHijasMaximizadas();
  void ListarVentanas();
  void Ordenar(bool lado_a_lado);
  void HabilitarItemsDeTabla(bool habilitar);

  // File commands of the menus.
  void NuevaTabla();
  void AbrirDialogo();
  void AbrirDatosDePrueba();
  // The R data set dialog.
  void itemAbrirRDataSetClick();
  void GuardarTabla();
  void GuardarTablaComo();
  void AbrirGrafico();
  void GuardarGrafico();
  void GuardarGraficoComo();
  void LeerArchivoDeMicromatrices(bool mev);
  void ConvertirTablas();
  void AbrirCarpetaTemporal();
  void AccionVentanaR();
  void CambiarModoDeDibujo();
  void MostrarDialogoErrores();
  template <class T>
  T* CrearSiFalta(const std::function<std::unique_ptr<T>()>& fabrica);

  // The edit commands' handling of the focused control of a child without its own.
  bool CortarEnControlEnfocado(bool soloCopiar);
  bool PegarEnControlEnfocado();
  QLineEdit* EditorEnfocadoDe(VentanaHija* ventana) const;

  void GuardarAlSalir();

  std::string FParametro;
  std::vector<std::string> FTablasAbiertas;
  std::vector<std::string> FUltimosArchivosAbiertos;
  std::vector<Hija> FHijas;
  std::vector<QAction*> FMenusCombinados;
  std::vector<std::pair<std::string, std::function<void()>>> FComandosPropios;
  QMdiArea* FArea = nullptr;
  QMenu* FMenuArchivo = nullptr;
  QMenu* FMenuVentanas = nullptr;
  QAction* FAccionDatos = nullptr;
  QAction* FAccionResultados = nullptr;
  QAction* FAccionAbrir = nullptr;
  QAction* FAccionR = nullptr;
  QAction* FMostrarDialogoErrores = nullptr;
  QAction* FSeparadorDeVentanas = nullptr;
  QLabel* Panel1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QWidget* Panel3 = nullptr;
  ReceptorDeEntrega* FReceptor = nullptr;
  std::string FCarpetaDeApertura;
  bool FPresentacionProgramada = false;
  bool FCerrando = false;
};

template <class T>
T* TCorvaMainForm::PrimeraDe() const {
  for (const Hija& h : FHijas)
    if (auto* v = dynamic_cast<T*>(h.ventana.get())) return v;
  return nullptr;
}

template <class T>
T* TCorvaMainForm::CrearSiFalta(const std::function<std::unique_ptr<T>()>& fabrica) {
  if (T* existente = PrimeraDe<T>()) return existente;
  if (!fabrica) return nullptr;
  std::unique_ptr<T> nueva = fabrica();
  if (!nueva) return nullptr;
  T* ventana = nueva.get();
  AgregarHijaVisible(std::move(nueva));
  return ventana;
}

}  // namespace corvana
