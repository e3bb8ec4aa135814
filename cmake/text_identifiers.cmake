# Writes the header of identifiers of one text table: cmake -DTABLE=<.def> -DHEADER=<.h> -P ...
# The header names every entry and holds none of the texts, and it is rewritten only when the
# identifiers change, so that editing a text rebuilds nothing but the table's own object.
# Matched in the whole file, not line by line: a text may hold ";" or "[", which split or join
# the lines of a CMake list, but an identifier never does.
file(READ "${TABLE}" table)
string(REGEX MATCHALL "(^|\n)CORVANA_TEXT\\([A-Za-z_][A-Za-z0-9_]*," entries "${table}")
get_filename_component(table_name "${TABLE}" NAME)
set(declarations "")
set(identifiers "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\n?CORVANA_TEXT\\(([A-Za-z0-9_]+),$" "\\1" id "${entry}")
  string(APPEND declarations "extern const std::string_view ${id};\n")
  string(APPEND identifiers "inline constexpr IdTexto ${id}{&detalle_textos::${id}};\n")
endforeach()
file(CONFIGURE OUTPUT "${HEADER}" @ONLY CONTENT
"// The identifiers of the texts in resources/texts/${table_name} (made by the build).
#pragma once

#include <string_view>

#include \"core/resource_strings.h\"

namespace corvana {
namespace detalle_textos {
${declarations}}  // namespace detalle_textos

namespace Texto {
${identifiers}}  // namespace Texto
}  // namespace corvana
")
