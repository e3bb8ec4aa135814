// The rich text of a table's description as the description editor keeps it: paragraphs of
// text runs, each paragraph with its alignment and bullet, each run with its bold, italic,
// underline, strike-out, font name, size and colour. Descriptions are stored as RTF; this is
// the small part of RTF that the editor reads and writes, free of any widget.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace corvana {

struct TramoEnriquecido {
  std::string texto;  // UTF-8; "\n" is a line break inside the paragraph
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  bool tachado = false;
  std::string fuente;           // empty: the editor's font
  double puntos = 0;            // points, to the half; 0: the editor's size
  std::optional<TColor> color;  // none: the text colour of the editor
  bool MismoFormato(const TramoEnriquecido& otro) const;
  bool operator==(const TramoEnriquecido&) const = default;
};

enum class AlineacionDeParrafo { Izquierda, Centro, Derecha, Justificado };

struct ParrafoEnriquecido {
  std::vector<TramoEnriquecido> tramos;
  AlineacionDeParrafo alineacion = AlineacionDeParrafo::Izquierda;
  bool vineta = false;
  bool operator==(const ParrafoEnriquecido&) const = default;
};

struct TextoEnriquecido {
  std::vector<ParrafoEnriquecido> parrafos;
  bool operator==(const TextoEnriquecido&) const = default;
};

// Whether the text is an RTF document: "{\rtf" after any leading blanks.
bool EsRtf(std::string_view texto);

// An RTF document read as far as it goes: unknown control words are skipped, groups marked as
// ignorable and the destinations that hold no text (font and colour tables, style sheet,
// pictures, headers...) are left out, and the text of other groups is kept. A broken
// document (a brace missing, a binary run cut short) gives what was read up to where it
// broke; bytes that are no RTF never make it fail.
TextoEnriquecido LeerRtf(std::string_view rtf);

// Plain text, one paragraph per line (a CR before the LF dropped); UTF-8 when valid,
// Windows-1252 otherwise.
TextoEnriquecido LeerTextoPlano(std::string_view texto);

// A stored description: RTF when it is RTF, plain text otherwise.
TextoEnriquecido LeerDescripcion(std::string_view descripcion);

// The RTF document of the text, plain ASCII; LeerRtf gives the same text back.
std::string EscribirTextoEnriquecido(const TextoEnriquecido& texto);

}  // namespace corvana
