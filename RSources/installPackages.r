# Package maintenance of the program: the R packages its R analyses need that the system's
# R does not ship. Each one that R cannot find is installed into the user's own R library
# from R's repositories. The list grows with the analyses that need such packages.
local({
  paquetes <- character(0)
  faltan <- paquetes[!vapply(paquetes, requireNamespace, logical(1), quietly = TRUE)]
  if (length(faltan) > 0) {
    biblioteca <- path.expand(Sys.getenv("R_LIBS_USER"))
    if (!dir.exists(biblioteca)) dir.create(biblioteca, recursive = TRUE)
    .libPaths(c(biblioteca, .libPaths()))
    utils::install.packages(faltan, lib = biblioteca)
  }
})
