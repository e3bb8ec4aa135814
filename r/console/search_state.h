// The search options of the script editors, kept for the program's run, and the histories of
// searched and replacement texts that the search dialogs show.
#pragma once

#include <string>
#include <vector>

namespace corvana {

inline constexpr int MaximoDelHistorialDeBusqueda = 10;

inline bool gbSearchBackwards = false;
inline bool gbSearchCaseSensitive = false;
inline bool gbSearchFromCaret = false;
inline bool gbSearchSelectionOnly = false;
inline bool gbSearchWholeWords = false;
inline bool gbSearchRegex = false;
inline std::string gsSearchText;
inline std::string gsSearchTextHistory;
inline std::string gsReplaceText;
inline std::string gsReplaceTextHistory;

// Puts a non-empty text at the top of the history, removing an earlier copy of it.
void AlTopeDelHistorial(std::vector<std::string>& historial, const std::string& texto);

// A history as one text: at most its first 10 items joined by carriage return and line feed.
std::string HistorialComoTexto(const std::vector<std::string>& historial);
// The items of a history text: its lines.
std::vector<std::string> HistorialDesdeTexto(const std::string& texto);

}  // namespace corvana
