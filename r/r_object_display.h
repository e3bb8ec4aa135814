// R objects of the connector's workspace shown in a result document: a data frame or a
// matrix becomes one table (p-value, integer, real and text columns told apart), a list of
// them a series of titled tables. A title may instead carry directives, lines "key:value",
// that send the object into the active data table or into a new one, and, in the operator's
// form, open a report file or show a text file verbatim. The caller's R object is never
// modified: every conversion works on a copy. A table's cells come from R in one request,
// whatever its size, and are formatted here.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;
class TResultado;

// The object into the document. Nothing for NULL or for an object that is neither a data
// frame nor a matrix; only the warning "<title> (Empty)" without rows. Row names (header " ")
// when asked; the title as a subtitle or as a title; the subtitle lines, when given, under
// it; the labels, when there is one per column, head the columns in place of R's names.
void mostrarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                        TResultado& resultado, bool nombresDeFila, bool tituloComoSubtitulo,
                        const std::vector<std::string>* subtitulos,
                        const std::vector<std::string>* etiquetas);
void mostrarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                        TResultado& resultado, bool nombresDeFila, bool tituloComoSubtitulo);

// The same into the operator's document: "ReportFileName" opens an existing file and stops,
// "Literal" shows a file of the temporary folder verbatim, the active-table directive fills
// the operator's rows, and an R table always shows row names. Above 300 rows a progress
// window titled with the title follows the rows.
void MostrarGuardarUnDataFrame(const std::string& titulo, const std::string& nombreR,
                               TOperGen& operador, bool nombresDeFila, bool tituloComoSubtitulo);

// Every element of the R list in order: a nested list under its name as a title, any other
// element as a table titled with its name when every element has one.
void MostrarListaDeMatricesoDataFrames(const std::string& nombreR, TResultado& resultado);
// The same into the operator's document, its top level under the progress window
// "Resultados".
void MostrarListaDeMatricesoDataFrames2(const std::string& nombreR, TOperGen& operador);

}  // namespace corvana
