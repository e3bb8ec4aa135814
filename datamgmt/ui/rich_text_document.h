// The description editor's text between its widget document and the stored rich text:
// paragraphs become blocks (a bullet a disc list item), runs become fragments with their
// character formats. What the runs do not name (font, size, colour) is left to the editor.
#pragma once

#include "datamgmt/rich_text.h"

class QTextDocument;

namespace corvana {

void LlenarDocumento(QTextDocument& documento, const TextoEnriquecido& texto);
TextoEnriquecido TextoDelDocumento(const QTextDocument& documento);

}  // namespace corvana
