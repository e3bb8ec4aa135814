// The seam between the program's logic and its user interface: message boxes, questions,
// the busy cursor, file-name prompts and progress windows. Algorithms call only this;
// the program installs the Qt implementation at start-up and tests install a recording one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvana {

enum class TipoMensaje { Informacion, Advertencia, Error };
enum class Respuesta { Si, No, Cancelar };

// Where numerical and file code reports a problem and carries on: an error box in the
// program, a record in tests, a log line when there is no window.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Mensaje(TipoMensaje tipo, const std::string& texto) = 0;
};

// What a progress window shows. The bookkeeping (refresh steps, when to let the event loop
// run) belongs to the progress window's own logic; a view only draws what it is told.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual void Mostrar() = 0;
  virtual void Ocultar() = 0;
  virtual void FijarTitulo(const std::string& titulo) = 0;
  // bar is 1 (the main bar) or 2 (the bar of long inner loops).
  virtual void FijarRango(int barra, int minimo, int maximo) = 0;
  virtual void FijarPosicion(int barra, int posicion) = 0;
  virtual void FijarAltura(int pixeles) = 0;
  // Lets the pending window events run (painting, and input meant for the window itself).
  virtual void ProcesarEventos() = 0;
  virtual void Repintar() = 0;
};

struct PedidoDeArchivo {
  std::string titulo;
  std::string filtro;  // "Tablas (*.cdb2);;Todos (*)"
  std::string carpeta;
  bool guardar = false;
  // Save dialogs: the name proposed, the extension added to a name typed without one (".CDB2"),
  // and whether the caller asks its own question before a file is replaced.
  std::string nombrePropuesto;
  std::string extensionPorDefecto;
  bool sinConfirmarReemplazo = false;
};

class UiServices : public MessageSink {
 public:
  void Informacion(const std::string& texto) { Mensaje(TipoMensaje::Informacion, texto); }
  void Advertencia(const std::string& texto) { Mensaje(TipoMensaje::Advertencia, texto); }
  void Error(const std::string& texto) { Mensaje(TipoMensaje::Error, texto); }

  // Yes/no question: answers Si or No.
  virtual Respuesta PreguntarSiNo(const std::string& texto) = 0;
  // Yes/no/cancel question.
  virtual Respuesta PreguntarSiNoCancelar(const std::string& texto) = 0;
  // Nested calls stack: the cursor returns to normal when every busy section has ended.
  virtual void CursorOcupado(bool ocupado) = 0;
  // The chosen file name, or nothing when the user cancelled.
  virtual std::optional<std::string> PedirArchivo(const PedidoDeArchivo& pedido) = 0;
  // Several existing files to open, in the order chosen; none when the user cancelled. A
  // services implementation without a several-files prompt asks for one file.
  virtual std::vector<std::string> PedirArchivos(const PedidoDeArchivo& pedido);
  virtual std::unique_ptr<ProgressView> CrearProgreso() = 0;
};

// The services in force. Before anything is installed this is a headless implementation
// that writes messages to the standard error stream and answers No, or Cancel where offered.
UiServices& Ui();
// Installs the services (not owned); nullptr goes back to the headless implementation.
void InstalarUi(UiServices* servicios);

// Keeps the busy cursor for the lifetime of the object.
class CursorOcupadoGuard {
 public:
  CursorOcupadoGuard() { Ui().CursorOcupado(true); }
  ~CursorOcupadoGuard() { Ui().CursorOcupado(false); }
  CursorOcupadoGuard(const CursorOcupadoGuard&) = delete;
  CursorOcupadoGuard& operator=(const CursorOcupadoGuard&) = delete;
};

}  // namespace corvana
