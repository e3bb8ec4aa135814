// A package that an array read checks for but never calls: when R lacks it, a stand-in of
// that name is installed from a folder into R's own temporary folder, for this R process
// only.
#pragma once

#include <string>

#include "r/r_connector.h"

namespace corvana::prueba {

inline void PaqueteDeReemplazo(TRConnector& r, const std::string& paquete) {
  const std::string p = "\"" + paquete + "\"";
  r.ENR("if (!requireNamespace(" + p +
        ",quietly=TRUE)) local({d<-file.path(tempdir(),\"stand-in\");"
        "dir.create(file.path(d," +
        p +
        "),recursive=TRUE);"
        "writeLines(c(paste0(\"Package: \"," +
        p +
        "),\"Version: 0.0.1\",\"Title: Stand-in\","
        "\"Description: Stand-in.\",\"License: GPL-2\",\"Author: t\",\"Maintainer: t <t@t.t>\"),"
        "file.path(d," +
        p + ",\"DESCRIPTION\"));writeLines(\"\",file.path(d," + p +
        ",\"NAMESPACE\"));l<-file.path(d,\"lib\");dir.create(l);"
        "utils::install.packages(file.path(d," +
        p +
        "),repos=NULL,type=\"source\",lib=l,"
        "quiet=TRUE);.libPaths(c(l,.libPaths()))})");
}

}  // namespace corvana::prueba
