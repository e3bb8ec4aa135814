// TOperGen: the analysis operator that every analysis dialog, chart dialog and data tool
// owns. It holds the variable roles chosen in the selector, the table and its partitions,
// the dialog's algorithm, the option bits, the help and citation data and the result
// document, and runs the analysis: selector, result header, then the algorithm once per
// partition under the progress window, with one error box for a failed run.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/column_index.h"
#include "analysis/result_document.h"
#include "analysis/treatment_list.h"
#include "core/constants.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "data/analysis_services.h"

namespace corvana {

class FormularioDeAnalisis;
class TBarradeProgreso;
class TGrilla;
class TSelvar;
class Tmatriz;

// The option bits that an operator copies to its selector.
enum class TOpSel : int {
  Xoptativas = 0,
  Yoptativas,
  Zoptativas,
  YaceptaClasificatorias,
  YAceptaFechas,
  ZaceptaClasificatorias,
  FaceptaClasificatorias,
  Foptativas,
  Woptativas,
  YSoloAceptaClasificatorias,
  XorZ,
  WaceptaClasificatorias
};

// A set of TOpSel, in 16 bits.
class TopcionesSelector {
 public:
  TopcionesSelector() = default;
  TopcionesSelector(std::initializer_list<TOpSel> opciones) {
    for (TOpSel o : opciones) Incluir(o);
  }
  bool Contiene(TOpSel o) const { return (bits_ & Bit(o)) != 0; }
  void Incluir(TOpSel o) { bits_ = static_cast<std::uint16_t>(bits_ | Bit(o)); }
  void Excluir(TOpSel o) { bits_ = static_cast<std::uint16_t>(bits_ & ~Bit(o)); }
  bool operator==(const TopcionesSelector&) const = default;

 private:
  static std::uint16_t Bit(TOpSel o) {
    return static_cast<std::uint16_t>(1u << static_cast<int>(o));
  }
  std::uint16_t bits_ = 0;
};

// The role groups of the key reader.
enum class TGrupodeDatos { GrupoY, GrupoX, GrupoC, GrupoW, GrupoF, GrupoBy, GrupoS, GrupoL };

class TOperGen : public OperadorDeAnalisis {
 public:
  // The owner form may be none (headless runs); it is not owned.
  explicit TOperGen(FormularioDeAnalisis* owner = nullptr);
  ~TOperGen() override;
  TOperGen(const TOperGen&) = delete;
  TOperGen& operator=(const TOperGen&) = delete;

  // --- The run.
  // Selector, header, then the algorithm once per partition; true on success.
  bool Ejecutar() override;
  // Prepares the owner form and copies the selector's roles into the operator.
  void Iniciar();
  // Writes the header of the result document.
  void InitResults();
  // Releases and empties the nine role lists.
  void limpiarlistas();
  // 1 the table's analyses selector, 2 its graphs selector, 3 its data-tools selector.
  void Setnumerodeselector(int n) override;
  // Opens the method's help: the web address while online, else the document, else the topic.
  void activarayuda();
  // Copies the run's set-up and state from another operator. The copy never owns the
  // source's result document: it keeps its own.
  void Assign(const TOperGen& fuente);

  // --- Partitions and records.
  // The key of record r: one part per by-variable, joined by ":".
  std::string ClaveDe(int r) const;
  // Selects the records of the active partition (every active record without partitions).
  void SeleccionarRegistros();
  void GrabarClaveActiva(const std::string& clave);
  bool PrimeraClave(const std::string& clave) const;
  bool UltimaClave(const std::string& clave) const;
  // Whether a partition after `clave` in the run's order has records; the run skips those
  // without, so the last one written need not be the last key.
  bool SiguenParticionesConRegistros(const std::string& clave) const;
  // The run groups the active records by key once, so that selecting each partition does
  // not rebuild every record's key again; forgotten when the run ends.
  void IndexarParticiones();
  void OlvidarParticiones();
  // The labels of the by-variables joined by "*", then " = "; empty without by-variables.
  std::string GetEncabezamientoClaveActiva() const;

  // --- Reading data by role. Cases i are numbered 1..n within the active partition, role
  // variables j from 1; the label readers take a 0-based index into the role list.
  // The column of entry i (0-based) of a role list: the entry's own index, or, for an entry
  // without one, the first column whose name equals the entry's text ignoring ASCII case;
  // -1 when none.
  int indice_en_fuente_datos_del_elemento_lista(const ListaDeRol& lista, int i) const;
  double LeerDatosY(int i, int j) const;
  double LeerDatosX(int i, int j) const;
  double LeerDatosZ(int i, int j) const;
  // Y (Z) variable j for every case 1..n of the partition in one vector, the values that
  // LeerDatosY (LeerDatosZ) gives case by case, read in one pass over the column.
  TvectorReal ColumnaY(int j) const;
  TvectorReal ColumnaZ(int j) const;
  // The mean of covariate j over the partition, cached until the next record selection.
  double GetDatosZMedia(int j);
  // 1 unless exactly one weight variable is chosen.
  double LeerDatosW(int i, int j) const;
  // 1 unless exactly one frequency variable is chosen; negative and missing values read 0.
  double LeerDatosF(int i, int j) const;
  // 1 without a size variable; 0 for a category or undefined column and a missing value.
  double LeerDatosS(int i) const;
  // The first colour variable's value truncated; 0 without one, for an undefined column
  // and for a missing value. j is not used.
  int LeerDatosC(int i, int j) const;
  TTipoDato LeerDatosXtipoDato(int j) const;
  double DatosY(int i, int j) const { return LeerDatosY(i, j); }
  double DatosX(int i, int j) const { return LeerDatosX(i, j); }
  double DatosZ(int i, int j) const { return LeerDatosZ(i, j); }
  double DatosZMedia(int j) { return GetDatosZMedia(j); }
  double DatosW(int i, int j) const { return LeerDatosW(i, j); }
  double DatosF(int i, int j) const { return LeerDatosF(i, j); }
  double DatosS(int i) const { return LeerDatosS(i); }
  int DatosC(int i, int j) const { return LeerDatosC(i, j); }
  TTipoDato DatosXtipoDato(int j) const { return LeerDatosXtipoDato(j); }

  // The display text of X variable j at case i.
  std::string LeerStringX(int i, int j) const;
  // The value-as-key text of X variable j at case i, which names treatments and
  // categories: integers padded to 10, reals with the column's decimals padded to 20,
  // categories as shown, dates packed and padded to 8; empty for a missing value.
  std::string LeerDatosXclave(int i, int j) const;
  std::string LeerDatosXcategoriaString(int i, int j) const { return LeerDatosXclave(i, j); }
  // The sorted distinct value-as-key texts of X variable j in the partition, letter case
  // ignored; collected on first use after each record selection.
  const std::vector<std::string>& LeerDatosXCategorias(int j);
  // The position of the case's text in that list, ignoring letter case; -1 when absent.
  int LeerDatosXcategoriaIndice(int i, int j);
  // The category list kept by X entry ix (0-based); reading gives an entry without one an
  // empty list, writing copies the given list into the entry's.
  std::vector<std::string>& GetCategoriasDinamicas(int ix);
  void SetCategoriasDinamicas(int ix, const std::vector<std::string>& lista);
  // The case's label text; empty without a label variable or for a missing value.
  std::string LeerDatosL(int i) const;
  // The key text of variable j of a role at case i, for colour keys; empty for a missing
  // value or a column not found.
  std::string LeerClaves(TGrupodeDatos grupo, int i, int j) const;
  // Collects the distinct colour keys of the partition into ListaColores.
  void IdentificarColores();
  // The position of the case's colour key in ListaColores; 0 when not listed.
  int GetColor(int i) const;
  // The table's label of entry ix of a role list; empty outside the list or for a column
  // not found.
  std::string LeerListaXEtiqueta(int ix) const;
  std::string LeerListaYEtiqueta(int ix) const;
  std::string LeerListaZEtiqueta(int ix) const;
  std::string LeerListaWEtiqueta(int ix) const;
  std::string LeerListaFEtiqueta(int ix) const;
  std::string LeerListaSEtiqueta(int ix) const;
  std::string LeerListaByEtiqueta(int ix) const;
  std::string ListaXEtiqueta(int ix) const { return LeerListaXEtiqueta(ix); }
  std::string ListaYEtiqueta(int ix) const { return LeerListaYEtiqueta(ix); }
  std::string ListaZEtiqueta(int ix) const { return LeerListaZEtiqueta(ix); }
  std::string ListaWEtiqueta(int ix) const { return LeerListaWEtiqueta(ix); }
  std::string ListaFEtiqueta(int ix) const { return LeerListaFEtiqueta(ix); }
  std::string ListaSEtiqueta(int ix) const { return LeerListaSEtiqueta(ix); }
  std::string ListaByEtiqueta(int ix) const { return LeerListaByEtiqueta(ix); }

  // --- Treatments and matrix loading.
  // Groups the cases of the partition by their X values into ListaTratamientos, under a
  // progress window with the caption (shown above 10000 cases); "Identificando grupos..."
  // by default.
  void IdentificarTratamientos(const std::string& titulo);
  void IdentificarTratamientos();
  // Fills IndiceTrat (treatment of each case, -1 for none) and IndiceCaso (its record).
  void GenerarIndicesDeTratamientosyCasos(const std::string& titulo);
  void GenerarIndicesDeTratamientosyCasos();
  void IdentificarTratamientosyGenerarIndices(const std::string& tituloTratamientos,
                                              const std::string& tituloIndices);
  void IdentificarTratamientosyGenerarIndices();
  // The case's treatment label: its X value-as-key texts joined by ":".
  std::string Tratamiento(int i) const;
  // The X labels joined by "*", then "= ".
  std::string GedEncabezamientoTratamiento() const;
  std::string EncabezamientoTratamiento() const { return GedEncabezamientoTratamiento(); }
  // One row per treatment, column l the summary of Y variable l over the treatment's cases:
  // ResumenTipo 0 mean, 1 median, 2 minimum, 3 maximum, 4 variance, 5 standard deviation.
  // Treatments without valid values (or incomplete ones, when EliminarRegistrosIncompletos)
  // are dropped; casosomitidos counts the incomplete cases.
  void CargarDatosPorFila(Tmatriz& data, int ResumenTipo, bool Estandarizar,
                          bool EliminarRegistrosIncompletos, bool ReIdentificarTratamientos);
  // One row per case, one column per Y variable; all-missing Y variables are dropped from
  // the matrix and from ListaY. ResumenTipo is not used.
  void CargarDatosPorColumnas(Tmatriz& data, int ResumenTipo, bool Estandarizar,
                              bool EliminarRegistrosIncompletos);

  // --- Ready-made tables written into Resultado.
  // Numbered rows and columns; nothing for a matrix without rows or columns.
  void MostrarMatriz(const std::string& titulo, const Tmatriz& m);
  void MostrarMatriz(const std::string& titulo, const TvectorReal& v);
  void MostrarMatriz(const std::string& titulo, const TVectorEntero& v);
  // Named rows and columns; names are compacted, so padded treatment names lose the padding.
  void MostrarMatriz(const std::string& titulo, const Tmatriz& m,
                     const std::vector<std::string>& filas,
                     const std::vector<std::string>& columnas);
  // "Casos omitidos" and the cases, in one column up to 20 and in four beyond.
  void MostrarCasosOmitidos(const std::vector<std::string>& casos);
  // The labels of the named columns, in one column up to 10 and in four beyond.
  void MostrarListaDeVariables(const std::string& titulo, const std::vector<std::string>& nombres);

  // --- Properties.
  std::function<void(TOperGen&)> Algoritmo;
  std::string MethodNickName = "xxxx";
  std::string MethodTitle;
  std::string HelpJump;
  bool GraphicMethod = false;
  bool Encabezamientos = true;
  bool AlgoritmoEjecutado = false;

  // Role captions; Y, X and Z are read through the caption translation.
  std::string GetYlabel() const;
  std::string getXlabel() const;
  std::string getZlabel() const;
  std::string getFlabel() const { return FFLabel; }
  std::string GetPlabel() const { return FWlabel; }
  std::string GetSlabel() const { return FSlabel; }
  std::string LLabel() const { return FLlabel; }
  std::string CLabel() const { return FClabel; }
  void SetYlabel(const std::string& s) { FYLabel = s; }
  void SetXlabel(const std::string& s) { FXLabel = s; }
  void SetZlabel(const std::string& s) { FZLabel = s; }
  void SetFLabel(const std::string& s) { FFLabel = s; }
  void SetWLabel(const std::string& s) { FWlabel = s; }
  void SetSLabel(const std::string& s) { FSlabel = s; }
  void SetLLabel(const std::string& s) { FLlabel = s; }
  void SetCLabel(const std::string& s) { FClabel = s; }

  TopcionesSelector OpcionesSelector{TOpSel::YaceptaClasificatorias};
  int Estado = 0;  // 0 accepted, 1 cancelled or failed

  const std::string& ClaveActiva() const { return FClaveActiva; }
  std::string EncabezamientoClaveActiva() const { return GetEncabezamientoClaveActiva(); }

  TGrilla* FuenteDatos() const { return FDatos; }
  // The table column of the X role's entry j (1 on), as LeerDatosX reads it.
  int ColumnaX(int j) const { return ColumnaDelSelector(TGrupodeDatos::GrupoX, j - 1); }
  void setFuenteDatos(TGrilla* tabla) override { FDatos = tabla; }
  TSelvar* Selector() const { return FSelector; }
  void SetSelector(TSelvar* selector) { FSelector = selector; }
  int numerodeselector() const { return Fnumerodeselector; }
  int tag() const { return Ftag; }
  void Settag(int t) { Ftag = t; }

  std::string AuthorsNames() const { return FAuthorsNames; }
  std::string CorrespondingAuthor() const { return FCorrespondingAuthor; }
  std::string LastUpdate() const { return FLastUpdate; }
  std::string TestData() const { return FTestData; }
  std::string HelpURL() const { return FHelpURL; }
  std::string HelpPDF() const { return FHelpPDF; }
  void SetAuthorsNames(const std::string& s) { FAuthorsNames = s; }
  void SetCorrespondingAuthor(const std::string& s) { FCorrespondingAuthor = s; }
  void SetLastUpdate(const std::string& s) { FLastUpdate = s; }
  void SetTestData(const std::string& s) { FTestData = s; }
  void SetHelpURL(const std::string& s) { FHelpURL = s; }
  void SetHelpPDF(const std::string& s) { FHelpPDF = s; }
  std::string Citation_Authors() const { return FCitation_Author; }
  std::string Citation_Year() const { return FCitation_Year; }
  std::string Citation_Title() const { return FCitation_Title; }
  std::string Citation_Reference() const { return FCitation_Reference; }
  void SetCitation_Author(const std::string& s) { FCitation_Author = s; }
  void SetCitation_Year(const std::string& s) { FCitation_Year = s; }
  void SetCitation_Title(const std::string& s) { FCitation_Title = s; }
  void SetCitation_Reference(const std::string& s) { FCitation_Reference = s; }

  // --- Fields, in the order the readers and dialogs share them.
  FormularioDeAnalisis* Owner;
  std::unique_ptr<TBarradeProgreso> pb;  // while treatments are identified or data loaded
  bool ResultadosInicializados = false;
  TvectorReal ListaZVecorMedias;  // covariate means; a missing element is not computed yet
  std::vector<std::string> FCategorias;
  std::string FCitation;  // stored only
  ListaDeRol ListaX, ListaY, ListaZ, ListaC, ListaL, ListaS, ListaW, ListaF, ListaB;
  std::vector<std::string> ListaAux;  // emptied by every run, free for the dialog's use
  bool Error = false;
  std::string ErrorMessage;
  TVectorEntero IndiceCaso;  // per selected case its record number, negative once omitted
  TVectorEntero IndiceTrat;  // per selected case its treatment index, -1 for none
  TListaTratamientos ListaTratamientos;     // treatments of the active partition
  std::vector<std::string> LongitudClaves;  // key width per by-variable, as decimal text
  std::vector<std::string> Claves;          // the partition keys to process, in order
  std::vector<std::string> ListaColores;
  TVectorEntero RegistrosDe;  // record numbers of the active partition, in table order
  std::unique_ptr<TResultado> Resultado;
  int casosomitidos = 0;
  bool cambioselector = true;

 private:
  // The nine role lists, in the order the selector's coded lists are copied.
  std::vector<ListaDeRol*> ListasDeRol();
  void CopiarRolesDelSelector();
  // Runs the algorithm once; false (with Error and the message set) when it raised.
  void LlamarAlgoritmo(const std::string& mensajeInesperado);
  void ConfigurarSelector();

  // The role list of a group, and the column of its entry ix: the X, colour, size and label
  // readers and the key texts take it from the selector's coded list of the role when there
  // is a selector, otherwise (headless runs) from the operator's own entry, which holds the
  // same index after Iniciar.
  const ListaDeRol& ListaDeGrupo(TGrupodeDatos grupo) const;
  int ColumnaDelSelector(TGrupodeDatos grupo, int ix) const;
  // The record number of case i, and the table's value of that record in a column
  // (MissingValue for a column not found).
  int Registro(int i) const;
  double Valor(int i, int columna) const;
  // The values of a column for every case of the partition, as Valor reads each.
  TvectorReal ValoresDe(int columna) const;
  std::string ClaveDeColor(int i) const;
  std::string EtiquetaDeLista(const ListaDeRol& lista, int ix) const;
  // The treatment name of the case at position p over the X columns; omitido when one of
  // its values leaves the case out of every treatment.
  std::string NombreDeTratamiento(int p, const std::vector<int>& columnas, bool& omitido) const;

  std::string FYLabel, FXLabel, FZLabel, FFLabel, FWlabel, FSlabel, FLlabel, FClabel;
  TGrilla* FDatos = nullptr;
  TSelvar* FSelector = nullptr;
  std::string FClaveActiva;
  std::unordered_map<std::string, std::vector<int>> FRegistrosPorClave;  // while a run indexes
  bool FParticionesIndexadas = false;
  std::string FAuthorsNames, FCorrespondingAuthor, FLastUpdate, FTestData, FHelpURL, FHelpPDF;
  std::string FCitation_Reference, FCitation_Year, FCitation_Author, FCitation_Title;
  int Fnumerodeselector = 0;
  int Ftag = 0;
};

}  // namespace corvana
