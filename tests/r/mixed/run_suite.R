# Runs one testthat suite of the R support scripts: Rscript run_suite.R <RSources folder>
# <suite file>. The suite sources the scripts from the folder, as the dialogs do; the fits it
# questions are made first, in the global environment, where the dialogs' models live. Any
# failure ends R with a non-zero status.
arguments <- commandArgs(trailingOnly = TRUE)
Sys.setenv(CORVANA_RSOURCES = normalizePath(arguments[1]))
suppressPackageStartupMessages({
  library(testthat)
  library(nlme)
})
sys.source(file.path(dirname(arguments[2]), "mixed_fits.R"), envir = globalenv())
testthat::local_edition(3)
testthat::test_file(arguments[2], reporter = "check")
