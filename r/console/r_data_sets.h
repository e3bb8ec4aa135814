// The R code behind the R data set dialog: the installed packages that hold data sets, the
// data sets of a package that load as data frames, and the entries of its list, which open
// as tables through the ".r&" pseudo file name.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TBarradeProgreso;
class TRConnector;

// The installed packages whose data index lists at least one data set, in R's order; a
// package whose index cannot be read is left out. R reads the indexes in one request; the
// progress window then steps through the installed packages. A failure of the whole reading
// raises.
std::vector<std::string> LibreriasConDatos(TRConnector& r, TBarradeProgreso& progreso);

// The entries "<data set> , <package>" of the package's data sets that load and become data
// frames, in index order, asked of R in one request that leaves nothing in R's workspace.
// The progress window's maximum is the index's length and it advances a step per data set.
// A failure of the whole reading raises.
std::vector<std::string> DataSetsDeLibreria(TRConnector& r, const std::string& paquete,
                                            TBarradeProgreso& progreso);

// The data set and the package of an entry.
struct EntradaDeDataSet {
  std::string datos;
  std::string paquete;
};
EntradaDeDataSet PartirEntradaDeDataSet(const std::string& entrada);

// The pseudo file name the main window opens an entry as: the name, ".r&" and the package,
// the dots inside both written as the character of code 1.
std::string ArchivoDeDataSet(const std::string& entrada);

}  // namespace corvana
