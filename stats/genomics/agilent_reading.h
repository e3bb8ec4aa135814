// Reading Agilent 4x oligonucleotide array files (the scanner's feature-extraction text
// output, one file per array) through R and limma: background correction, within-array
// loess normalisation (two channels), between-array normalisation, optional removal of
// control spots and gene filtering, the summary of replicate probes, then a new data table
// with one row per probe and one column per array, and the preprocessing report beside the
// arrays. The R objects it leaves in R for later analyses: "targets", "MA.Datos", "MAnames",
// "MAgenesID" and the report parameters.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

// The dialog's options. The indices are those of the item lists below.
struct TOpcionesAgilent4x {
  int modo = 1;                       // 1 single channel, 2 two channels
  std::string carpeta;                // of the first chosen file, ending in "/"
  std::vector<std::string> archivos;  // without folder, in processing order
  std::vector<std::string> nombres;   // sample names, or none
  int fondo = 6;
  int offset = 16;
  int normalizacion = 2;
  int resumen = 1;
  bool eliminarControles = false;
  std::string titulo;
  std::string archivoDeNombres;  // full path of the sample-name file read, or empty
  std::string archivoDeGenes;    // full path of the gene-filter file read, or empty
};

// The ten background-correction items: R argument texts inserted as they stand.
std::span<const std::string_view> MetodosDeCorreccionDeFondo();
// The between-array normalisation items of the mode, and its default index.
std::span<const std::string_view> MetodosDeNormalizacionEntreArreglos(int modo);
int NormalizacionPorDefecto(int modo);
// "None", "Mean", "Median".
std::span<const std::string_view> ResumenesDeReplicas();

// The texts the run writes, from the options.
std::string NombreDeTablaAgilent(const TOpcionesAgilent4x& o);
std::string DescripcionDeTablaAgilent(const TOpcionesAgilent4x& o);

// Removes the gene filter and sample names that an earlier read left in R, so that only the
// lists of this launch apply.
void OlvidarListasDeLecturasAnteriores();

// Reads the gene-filter file into "MAgenesID" and gives the number of IDs it holds.
int LeerFiltroDeGenes(const std::string& ruta);

// The whole processing after OK. A failed package check shows its message and does nothing
// more; a failed R command of the reading and normalisation steps shows R's text and ends
// the run before a table opens; any other failure ends the run silently, keeping what was
// done. True when the run got to the report.
bool ProcesarArchivosAgilent4x(const TOpcionesAgilent4x& o);

}  // namespace corvana
