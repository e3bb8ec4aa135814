// The files of the R script window's scripts: reading and saving a script, and the automatic
// backup of an edited script in the preferences folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana {

// The lines of a script file: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
// Nothing when the file cannot be read.
std::optional<std::vector<std::string>> LeerLineasDeScript(const std::string& ruta);

// Replaces the file atomically with the lines in UTF-8, each ended by a line feed. Raises the
// platform's file error ("I/O error: cannot create file ...") when it cannot be written.
void GrabarLineasDeScript(const std::string& ruta, const std::vector<std::string>& lineas);

// The backup file of a script: its file name with "tmp" appended, in the preferences folder
// (analisis.r gives analisis.rtmp).
std::string ArchivoDeRespaldo(const std::string& ruta);

// Writes the backup: a line "#" and the full path, then the lines. Raises the platform's file
// error when it cannot be written.
void GrabarRespaldo(const std::string& ruta, const std::vector<std::string>& lineas);

// True when the backup file of the path exists and its first line, without the leading "#",
// is the path.
bool existesciptbackup(const std::string& ruta);

// Deletes the backup file of the path when it belongs to that path (its first line names it):
// scripts of the same name in two folders share a backup name, and one must not delete the
// other's backup. Gives the backup's path.
std::string borrarScriptBackup(const std::string& ruta);

}  // namespace corvana
