/*
 * Builds a script's initial state, loading the template for Sweave scripts, and answers questions
 * about its name and its add-on mark.
 */
#include "r/console/script.h"

#include <filesystem>

#include "core/platform/text_file.h"
#include "core/services/globals.h"

namespace corvana {

std::string PlantillaSweave() { return DefaultPath + "RSources/SweaveTemplate.Rnw"; }

TScript::TScript(TScriptType t) : tipo(t) {
  if (tipo != TScriptType::SweaveScript) return;
  // When the template cannot be read the script starts without lines, yet still counts as edited.
  if (const auto plantilla = LeerArchivoDeTexto(PlantillaSweave())) lineas = plantilla->lineas;
  editado = true;
}

std::string TScript::name() const { return std::filesystem::path(filename).filename().string(); }

bool TScript::ContieneMarcaDeComplemento() const {
  for (const std::string& l : lineas)
    if (l.find(MarcaDeComplementoR) != std::string::npos) return true;
  return false;
}

}  // namespace corvana
