// The check for a newer version of the program: the version document on the update server
// holds the date serial of the newest version, which is compared with the program's own
// update date; and the writing of that document for this build, to be placed on the server.
#pragma once

#include <string>
#include <string_view>

namespace corvana {

// Where the check asks and how long it waits for the answer; the program's settings unless a
// test points it at a server of its own.
struct TServidorDeVersiones {
  std::string base;  // the document's name is appended to it
  int plazoMs = 0;   // the transfer timeout
};
TServidorDeVersiones& ServidorDeVersiones();

// The document's name under a location: the location, the application's name and
// "CurrentVersion.htm", joined without separators.
std::string NombreDelDocumentoDeVersion(std::string_view lugar);

// The number a version document holds: its first run of decimal digits (what follows a
// point or a comma is not read); 0 without digits.
double LeerDocumentoDeVersion(std::string_view texto);

// The date serial of a newer version, or 0 when the server's is not newer than the
// program's update date, is no date of the calendar, or the document holds none. A transfer
// that fails (no answer, a refused connection, the timeout, an HTTP error) throws
// std::runtime_error with the reply's error text; redirects are followed, never from https
// down to http.
double CheckForNewVersion();

// The check command: tells that this version is up to date, or offers the newer one and
// opens the web site on Yes; a failed transfer shows its error text and nothing else.
void VerificarSiHayUnaNuevaVersion();

// Writes the version document of this build (one line, the update date's serial) into the
// program folder and tells its name; a file that cannot be written gives the write error.
void GenerarArchivoVersion_htm();

}  // namespace corvana
