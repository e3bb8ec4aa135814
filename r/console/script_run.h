// The R code of the script window's runs: the temporary code file and the one command that
// sources it into the results file, the run-line cut and the rule for the next code line,
// and the working-folder command. Every path reaches R as one string literal.
#pragma once

#include <string>
#include <vector>

#include "r/text_lines.h"

namespace corvana {

// A temporary code file: RUTATEMPORAL + "myRtempComp<n>.txt", with n a fresh draw of the
// program's generator from 0 to 99999.
std::string NuevoArchivoDeCodigo();

// capture.output(source(<code file>,print.eval=TRUE),file=<results file>,append=FALSE): only
// what R prints reaches the results file, messages and warnings go to R's error stream.
std::string ComandoDeCaptura(const std::string& archivoDeCodigo, const std::string& resultados);

// setwd(<folder>), the folder written with "/".
std::string ComandoSetwd(const std::string& carpeta);

// Writes the code to a new temporary code file and runs it through the capture command
// (EjecutarComandosR): R's errors go to the messages editor, what R printed before and up to
// an error to the output editor, the object list is refilled. The code file is deleted
// afterwards. The command run is left in `comandos`.
bool EjecutarCodigoDeScript(const std::string& codigo, std::vector<std::string>& comandos,
                            LineasDeTexto* mensajes, LineasDeTexto* salida, LineasDeTexto* objetos);

// The code of a caret line: the text before its first "#" (a "#" inside a string cuts it
// too), blanks kept.
std::string CodigoDeLaLinea(const std::string& linea);

// The line the caret moves to after a line run on `linea`: the next line that is neither
// empty nor a "#" comment, or the last line when none follows.
int SiguienteLineaDeCodigo(const std::vector<std::string>& lineas, int linea);

}  // namespace corvana
