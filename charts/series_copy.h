// Copying a series into a graph through the working folder's transfer file "sgraph.tmp": the
// series writes its record with its own writer, behind its kind, and a new series of the
// class the factory gives for that kind reads it back for the target graph. The graph
// window's "Agregar series marcadas" and the clustering chart copy series so.
#pragma once

namespace corvana {

class TGrafico;
class TSerie;

// Adds to the graph a copy of the series that shares nothing with it and returns it. Kinds
// with a record of their own keep their class and that record; a kind without a class of its
// own arrives plain. The transfer file is removed afterwards. A file that cannot be written
// or read raises the input/output error; a record that fails to read raises its error and
// adds nothing.
TSerie* CopiarSerieAlGrafico(const TSerie& serie, TGrafico& destino);

}  // namespace corvana
