#include "r/r_object_display.h"

#include <optional>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/preferences.h"
#include "core/services/progress_window.h"
#include "core/services/r_number_literals.h"
#include "core/services/text_helpers.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "r/data_from_r.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/r.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The copy every conversion works on, so that the caller's object stays as it was even when
// R fails half way.
constexpr const char* kCopia = "MiSymboloOriginal";
// Above this many rows the operator's form shows progress.
constexpr int kFilasSinProgreso = 300;

enum class Forma { Documento, Operador };
enum class Celda { Texto, Pvalor, Entero, Real, DeMatriz };

std::string N(int i) { return std::to_string(i); }

bool EsColumnaDePvalor(const std::string& nombre, Forma forma) {
  if (nombre == "p-value" || nombre == "p-valor") return true;
  const std::string recortado = SacarEspacio(nombre);
  for (const char* exacto :
       {"Pr(>F)", "Pr(>|t|)", "%p-value%", "%p-valor%", "Pr(>|z|)", "Pr(>Chi)"})
    if (recortado == exacto) return true;
  if (forma == Forma::Documento && recortado == "Pr(>Chisq)") return true;
  return nombre.find("p-valor") != std::string::npos;
}

bool EsNombreDeEntero(const std::string& nombre) {
  const std::string m = MayusculasLatinas(nombre);
  return m == "NUMDF" || m == "DENDF" || m == "DF";
}

// R's infinities, which the number reader takes for no number, are worth showing.
bool EsInfinito(const std::string& texto) {
  const std::string m = MayusculasLatinas(SacarEspacio(texto));
  return m == "INF" || m == "-INF";
}

void AgregarCelda(TResultado& resultado, Celda tipo, const std::string& texto) {
  if (tipo == Celda::Texto) {
    resultado.AddStr(texto);
    return;
  }
  if (tipo == Celda::Entero) {
    resultado.AddInt(texto);
    return;
  }
  const std::string numero = numtoRStr(texto);
  if (numero != "NA") {
    if (tipo == Celda::Pvalor)
      resultado.AddPvalue(numero);
    else
      resultado.AddFloat(numero);
  } else if (tipo == Celda::Real && EsInfinito(texto)) {
    resultado.AddStr(SacarEspacio(texto));
  } else {
    resultado.AddStr(" ");
  }
}

std::string CaptionDeLaTablaActiva() {
  if (const TablaDeVentana* ventana = VentanaDeTabla(lastdata)) return ventana->Caption();
  return lastdata->FNombreTabla;
}

// The active-table and new-table directives of the title; true when one took the object.
bool DirigirATabla(const std::vector<std::string>& directivas, const std::string& nombreR,
                   TResultado& resultado, const TVectorEntero* filas) {
  const TRegistroParametrosDatos activa =
      BuscarEnListaparametros(directivas, "AddToActiveTable", ':');
  if (activa.indice >= 0 && lastdata) {
    AgregarAUnaTablaCorvana(nombreR, filas);
    resultado.Title(Formatear(Texto::RoBuscarEnLaTabla, activa.Rotulo, CaptionDeLaTablaActiva()));
    return true;
  }
  const TRegistroParametrosDatos nueva = BuscarEnListaparametros(directivas, "SaveToTable", ':');
  if (nueva.Rotulo.empty()) return false;
  // Filling whatever table happens to be active would overwrite the user's data.
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (!principal) throw ErrorCorvana("There is no main window to open a new table in");
  principal->AbrirTabla(std::nullopt);
  GenerarTablaCorvana(nombreR, nueva.Rotulo, nullptr);
  resultado.Title(Formatear(Texto::RoBuscarEnLaTabla, nueva.Rotulo, nueva.Rotulo));
  return true;
}

// A bare file name of the temporary folder: no folder part and no way out of it.
bool EsNombreDeArchivoSimple(const std::string& nombre) {
  return !nombre.empty() && nombre.find('/') == std::string::npos &&
         nombre.find('\\') == std::string::npos && nombre.find("..") == std::string::npos;
}

bool EsArchivoRegular(const std::string& ruta) {
  return !ruta.empty() && fs::Existe(ruta) && !fs::EsCarpeta(ruta);
}

// The file's lines between the start and the end of a verbatim block.
void AgregarLiteral(TResultado& resultado, const std::string& nombre) {
  if (!EsNombreDeArchivoSimple(nombre)) return;
  const std::string ruta = RUTATEMPORAL + nombre;
  if (!EsArchivoRegular(ruta)) return;
  const std::optional<std::string> texto = LeerArchivoCompleto(ruta);
  if (!texto) return;
  resultado.BeginLiteral();
  for (const std::string& linea : PartirEnLineas(*texto)) resultado.Add(linea);
  resultado.EndLiteral();
}

struct Presentacion {
  Forma forma;
  bool nombresDeFila;
  bool tituloComoSubtitulo;
  const std::vector<std::string>* subtitulos;
  const std::vector<std::string>* etiquetas;
};

// How each column is shown, decided once; non-numeric columns of the copy become text, so
// that a row read as text gives a factor's label rather than its code. The numeric columns
// of a matrix are plain numbers whatever their names.
std::vector<Celda> ClasificarColumnas(TRConnector& r, const std::vector<std::string>& nombres,
                                      int columnas, bool esMatriz, Forma forma) {
  std::vector<Celda> tipos;
  const std::string copia = kCopia;
  for (int j = 1; j <= columnas; ++j) {
    const std::string columna = copia + "[[" + N(j) + "]]";
    const std::string nombre = static_cast<std::size_t>(j) <= nombres.size()
                                   ? nombres[static_cast<std::size_t>(j - 1)]
                                   : std::string();
    // A matrix made a data frame has text or factor columns too (an R table's labels).
    if (!r.booleanEvaluate("is.numeric(" + columna + ")")) {
      r.ENR(columna + "<-as.character(" + columna + ")");
      tipos.push_back(Celda::Texto);
    } else if (esMatriz) {
      tipos.push_back(Celda::DeMatriz);
    } else if (EsColumnaDePvalor(nombre, forma)) {
      tipos.push_back(Celda::Pvalor);
    } else if (EsNombreDeEntero(nombre)) {
      tipos.push_back(Celda::Entero);
    } else {
      const std::string prueba = "is.integer(" + columna + ")";
      const bool entero =
          forma == Forma::Operador ? r.stringEvaluate(prueba) == "TRUE" : r.booleanEvaluate(prueba);
      tipos.push_back(entero ? Celda::Entero : Celda::Real);
    }
  }
  return tipos;
}

// Every cell of the copy as R writes it as text, column after column, in one request: a
// request costs the connector far more than formatting a cell here. A missing value reads
// "NA", as R writes it inside a row; each column gives one text per row, so that a column
// holding a matrix cannot shift the columns after it.
std::vector<std::string> LeerCeldas(TRConnector& r) {
  const std::string copia = kCopia;
  return r.getStringVector("unlist(lapply(" + copia +
                           ",function(x){x<-as.character(x);length(x)<-NROW(" + copia +
                           ");x[is.na(x)]<-\"NA\";x}),use.names=FALSE)");
}

// The object, copied and shown as one table. The copy is removed on every road that ends
// normally.
void MostrarTabla(TRConnector& r, const std::string& titulo, const std::string& nombreR,
                  TResultado& resultado, Presentacion p) {
  const std::string copia = kCopia;
  r.ENR(copia + "<-" + nombreR);
  const bool esDataFrame = r.booleanEvaluate("is.data.frame(" + copia + ")");
  const bool esMatriz = !esDataFrame && r.booleanEvaluate("is.matrix(" + copia + ")");
  if (!esDataFrame && !esMatriz) {
    r.ENR("rm(" + copia + ")");
    return;
  }
  if (!r.booleanEvaluate("nrow(" + copia + ")>0")) {
    resultado.Warning(Formatear(Texto::RoTituloVacio, titulo, TextoDe(Texto::RoVacio)));
    r.ENR("rm(" + copia + ")");
    return;
  }
  if (p.forma == Forma::Operador && r.booleanEvaluate("is.table(" + copia + ")"))
    p.nombresDeFila = true;
  if (esMatriz) r.ENR(copia + "<-as.data.frame(" + copia + ")");

  r.ENR("cn<-colnames(" + copia + ")");
  const int columnas = r.intEvaluate("length(cn)");
  // The document form reads a single name or row name as a scalar, as R gives it.
  std::vector<std::string> nombres;
  if (columnas == 1 && p.forma == Forma::Documento)
    nombres = {r.getStringVar("cn")};
  else if (columnas > 0)
    nombres = r.getStringVector("cn");
  r.ENR("rm(cn)");
  const int filas = r.intEvaluate("dim(" + copia + ")[1]");
  if (columnas == 0) {
    r.ENR("rm(" + copia + ")");
    return;
  }
  const std::vector<std::string>& encabezados =
      p.etiquetas && static_cast<int>(p.etiquetas->size()) == columnas ? *p.etiquetas : nombres;

  resultado.SubTitle("");
  if (!StringVacio(titulo)) {
    if (p.tituloComoSubtitulo)
      resultado.SubTitle(titulo);
    else
      resultado.Title(titulo);
  }
  if (p.subtitulos)
    for (const std::string& s : *p.subtitulos) resultado.SubTitle(s);
  resultado.SubTitle("");
  resultado.BeginTable();

  std::vector<std::string> nombresDeFila;
  if (p.nombresDeFila) {
    r.ENR("rn<-rownames(" + copia + ")");
    if (filas == 1 && p.forma == Forma::Documento)
      nombresDeFila = {r.stringEvaluate("as.character(rn)")};
    else
      nombresDeFila = r.getStringVector("rn");
    resultado.AddStr(" ");
    r.ENR("rm(rn)");
  }
  for (const std::string& e : encabezados) resultado.AddStr(e);

  const std::vector<Celda> tipos = ClasificarColumnas(r, nombres, columnas, esMatriz, p.forma);

  const std::vector<std::string> celdas = LeerCeldas(r);
  const std::string vacia;
  const auto celda = [&](int i, int j) -> const std::string& {
    const std::size_t k = static_cast<std::size_t>(j) * static_cast<std::size_t>(filas) +
                          static_cast<std::size_t>(i - 1);
    return k < celdas.size() ? celdas[k] : vacia;
  };
  std::optional<TBarradeProgreso> progreso;
  if (p.forma == Forma::Operador && filas > kFilasSinProgreso) {
    progreso.emplace();
    progreso->setCaption(titulo);
    progreso->setmax(filas);
    progreso->Show();
  }
  for (int i = 1; i <= filas; ++i) {
    resultado.InsertNewTableRow();
    if (p.nombresDeFila)
      resultado.AddStr(static_cast<std::size_t>(i) <= nombresDeFila.size()
                           ? nombresDeFila[static_cast<std::size_t>(i - 1)]
                           : std::string());
    for (int j = 0; j < columnas; ++j)
      AgregarCelda(resultado, tipos[static_cast<std::size_t>(j)], celda(i, j));
    if (progreso) progreso->setposicion(i);
  }
  if (progreso) progreso->cerrar();
  resultado.EndTable();
  r.ENR("rm(" + copia + ")");
}

TResultado& DocumentoDe(TOperGen& operador) {
  if (!operador.Resultado) throw ErrorCorvana("The analysis has no result document");
  return *operador.Resultado;
}

// The R variable of the nested list being walked at a depth (from 1), one per depth so that
// a deeper level never replaces the list the level above is walking.
std::string ListaAnidada(int profundidad) {
  return profundidad == 1 ? "MiListaAnidada" : "MiListaAnidada" + N(profundidad);
}

void MostrarLista(TRConnector& r, const std::string& nombreR, TResultado& resultado,
                  TOperGen* operador, int profundidad, TBarradeProgreso* progreso) {
  const int elementos = r.intEvaluate("length(" + nombreR + ")");
  const int conNombre = r.intEvaluate("length(names(" + nombreR + "))");
  for (int i = 1; i <= elementos; ++i) {
    const std::string elemento = nombreR + "[[" + N(i) + "]]";
    const std::string nombre =
        elementos == conNombre ? r.stringEvaluate("names(" + nombreR + ")[" + N(i) + "]") : "";
    // The first class only: an object of several classes would otherwise answer several.
    if (r.stringEvaluate("(class(" + elemento + ")==\"list\")[1]") == "TRUE") {
      const std::string anidada = ListaAnidada(profundidad);
      r.ENR(anidada + "=" + elemento);
      if (!nombre.empty()) resultado.Title(nombre);
      MostrarLista(r, anidada, resultado, nullptr, profundidad + 1, nullptr);
      r.ENR("rm(" + anidada + ")");
    } else if (operador) {
      MostrarGuardarUnDataFrame(nombre, elemento, *operador, false, false);
    } else {
      mostrarUnDataFrame(nombre, elemento, resultado, false, false);
    }
    if (progreso) progreso->next();
  }
}

}  // namespace

void mostrarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                        TResultado& resultado, bool nombresDeFila, bool tituloComoSubtitulo,
                        const std::vector<std::string>* subtitulos,
                        const std::vector<std::string>* etiquetas) {
  TRConnector& r = ConectorDeR();
  if (r.booleanEvaluate("is.null(" + nombreR + ")")) return;
  if (DirigirATabla(PartirEnLineas(titulo), nombreR, resultado, nullptr)) return;
  MostrarTabla(r, titulo, nombreR, resultado,
               {Forma::Documento, nombresDeFila, tituloComoSubtitulo, subtitulos, etiquetas});
}

void mostrarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                        TResultado& resultado, bool nombresDeFila, bool tituloComoSubtitulo) {
  mostrarUnDataFrame(titulo, nombreR, resultado, nombresDeFila, tituloComoSubtitulo, nullptr,
                     nullptr);
}

void MostrarGuardarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                               TOperGen& operador, bool nombresDeFila, bool tituloComoSubtitulo) {
  TRConnector& r = ConectorDeR();
  TResultado& resultado = DocumentoDe(operador);
  const std::vector<std::string> directivas = PartirEnLineas(titulo);
  const TRegistroParametrosDatos informe =
      BuscarEnListaparametros(directivas, "ReportFileName", ':');
  if (EsArchivoRegular(informe.Rotulo)) {
    const std::string ruta = ShortToLongFileName(informe.Rotulo);
    const std::size_t barra = ruta.find_last_of('/');
    AbrirDocumento(ruta.substr(barra + 1), ruta.substr(0, barra + 1));
    return;
  }
  const TRegistroParametrosDatos literal = BuscarEnListaparametros(directivas, "Literal", ':');
  if (literal.indice >= 0) AgregarLiteral(resultado, literal.Rotulo);

  if (r.stringEvaluate("!is.null(" + nombreR + ")") != "TRUE") return;
  if (DirigirATabla(directivas, nombreR, resultado, &operador.RegistrosDe)) return;
  MostrarTabla(r, titulo, nombreR, resultado,
               {Forma::Operador, nombresDeFila, tituloComoSubtitulo, nullptr, nullptr});
}

void MostrarListaDeMatricesoDataFrames(const std::string& nombreR, TResultado& resultado) {
  MostrarLista(ConectorDeR(), nombreR, resultado, nullptr, 1, nullptr);
}

void MostrarListaDeMatricesoDataFrames2(const std::string& nombreR, TOperGen& operador) {
  TRConnector& r = ConectorDeR();
  TResultado& resultado = DocumentoDe(operador);
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::MenuResultados)));
  progreso.setmax(r.intEvaluate("length(" + nombreR + ")") + 1);
  progreso.Show();
  MostrarLista(r, nombreR, resultado, &operador, 1, &progreso);
  progreso.cerrar();
}

}  // namespace corvana
