# Writes nonreserved_words.inc: the non-reserved words of R code colouring, which the program
# compiles in, so that a build needs no R. Run it from this folder with the R whose names the
# list should hold:  Rscript nonreserved_words.R
#
# The words are the exported names of the packages of R's base distribution (and the data sets
# of "datasets") that the colouring can see as one word: a letter, "." or "_" followed by
# letters, digits, "." and "_". Class and method tables of "methods" (".__C__", ".__T__") are
# left out, and so are the reserved and the modifier words, so that every word has one kind.
# The microarray names and "byrow" follow the sorted names, as the colouring has always had.

words_of_inc <- function(file) {
  lines <- readLines(file)
  lines <- lines[grepl('^"', lines)]
  sub('^"(.*)",$', "\\1", lines)
}

exported <- function(pkg) {
  if (pkg == "datasets") {
    ls(getNamespace(pkg)$.__NAMESPACE__.$lazydata, all.names = TRUE)
  } else {
    getNamespaceExports(pkg)
  }
}

packages <- rownames(installed.packages(priority = "base"))
names <- unique(unlist(suppressWarnings(lapply(packages, exported))))
names <- names[grepl("^[A-Za-z._][A-Za-z0-9._]*$", names) & !startsWith(names, ".__")]
names <- setdiff(names, c(words_of_inc("reserved_words.inc"), words_of_inc("modifier_words.inc")))
names <- sort(names, method = "radix")

microarray <- c("read.maimages", "modelMatrix", "readGAL", "plotMA3by2", "backgroundCorrect",
                "plotDensities", "normalizeWithinArrays", "normalizeBetweenArrays",
                "duplicateCorrelation", "lmFit", "Test_Contrast", "contrasts.fit", "eBayes",
                "topTable", "byrow")
names <- c(names, setdiff(microarray, names))

header <- c(
  sprintf("// The %d non-reserved words of R code colouring (kind tkNonKeyword): the names of the",
          length(names)),
  sprintf("// base packages of R %s.%s, then the microarray names. Written by nonreserved_words.R.",
          R.version$major, R.version$minor))
writeLines(c(header, sprintf('"%s",', names)), "nonreserved_words.inc")
